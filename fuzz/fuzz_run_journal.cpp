// The run journal read back at start-up, whatever a crash, a disk or another program left in
// it. Properties: no crash, hang or leak; a journal that reads is written back to the same
// journal; a running journal's run has a question left to ask and answers only before it; a
// finishing journal names its results file and holds one finished record.
#include "results/RunJournal.h"
#include "support/FuzzInput.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const platform::RegionalForms forms(QLocale::c());
    static const results::StampReader stamps(forms);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const results::JournalReading reading = results::readJournal(bytes, stamps);
    if (!reading.journal) {
        if (reading.problem.isEmpty())
            fuzzing::fail("a journal refused without a reason");
        return 0;
    }
    if (!reading.problem.isEmpty())
        fuzzing::fail("a journal read with a problem");
    const results::RunJournal &journal = *reading.journal;
    const results::JournalReading again =
        results::readJournal(results::journalBytes(journal), stamps);
    if (!again.journal || !(*again.journal == journal) || !(again.run == reading.run))
        fuzzing::fail("a journal written back reads differently");
    if (journal.phase == results::RunJournal::Phase::Running) {
        const QList<int> open = reading.run.unanswered();
        if (open.isEmpty())
            fuzzing::fail("a running journal with nothing left to ask");
        if (open.size() != reading.run.questions.size() - open.first())
            fuzzing::fail("a running journal answered after a gap");
    } else if (journal.recordFile.isEmpty() || !reading.run.questions.isEmpty()) {
        fuzzing::fail("a finishing journal without its file, or with a run");
    }
    if (journal.secondsLeft > journal.exam.timeLimitMinutes * 60)
        fuzzing::fail("more time left than the limit gives");
    return 0;
}
