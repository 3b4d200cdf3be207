// The combining step: reading each listed file as the combine window does, gathering the
// questions of the complete tests, and writing the combined test. The input is up to four
// files separated by form feeds (a file without one is a single file); they are listed in
// order, the first once more at the end, and a missing file among them.
// Properties: no crash, hang or leak; the same questions however the bytes arrive; a file
// that is no complete test adds nothing; and the combined test, once written, reads back with
// exactly the gathered questions, numbered from 1, under its cleaned name.
#include "combining/CombineStep.h"
#include "platform/Services.h"
#include "support/FuzzInput.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"

using namespace quorvin;
using combining::SourceOutcome;
using combining::WorkLists;
using testfiles::Record;
using testfiles::RecordReader;

namespace {

struct Gathered
{
    QList<SourceOutcome> outcomes;
    QList<testfiles::TestQuestion> questions;
    bool operator==(const Gathered &other) const = default;
};

Gathered gatherAll(const QStringList &listed)
{
    WorkLists lists;
    qsizetype total = 0;
    Gathered gathered;
    for (const QString &path : listed) {
        const qsizetype before = total;
        const SourceOutcome outcome = combining::gatherTest(path, lists, total);
        if (outcome != SourceOutcome::Gathered && total != before)
            fuzzing::fail("a file that is no complete test added questions");
        gathered.outcomes << outcome;
    }
    gathered.questions = lists.gathered.questions;
    if (gathered.questions.size() != total)
        fuzzing::fail("the count of gathered questions is not theirs");
    return gathered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    auto memory = std::make_unique<fuzzing::MemoryFileSystem>();
    fuzzing::MemoryFileSystem &files = *memory;
    platform::services().files = std::move(memory);

    QStringList listed;
    const QList<QByteArray> pieces = bytes.split('\f');
    for (qsizetype i = 0; i < qMin<qsizetype>(4, pieces.size()); ++i) {
        listed << QStringLiteral("c:\\Test\\Tests\\piece%1.csv").arg(i);
        files.put(listed.last(), pieces.at(i));
    }
    listed << listed.first() << QStringLiteral("c:\\Test\\Tests\\missing.csv");

    const Gathered gathered = gatherAll(listed);
    files.trickle(true);
    if (!(gatherAll(listed) == gathered))
        fuzzing::fail("the same files gathered different questions");
    files.trickle(false);

    // Without their wrong answers, so the combined test ends at its end record. Each reads back
    // numbered afresh, its texts as the writer holds them.
    WorkLists lists;
    qsizetype total = 0;
    QList<Record> expected;
    for (const testfiles::TestQuestion &question : gathered.questions) {
        lists.gathered.questions.append(
            {question.stationary, question.fluid, question.answer, {}, false});
        ++total;
        Record row;
        row.fields = {
            QString::number(total),
            testfiles::writtenText(question.stationary, testfiles::LineBreaks::AsTheyStand),
            testfiles::writtenText(question.fluid, testfiles::LineBreaks::AsTheyStand),
            testfiles::writtenText(question.answer, testfiles::LineBreaks::AsTheyStand)};
        expected << row;
    }
    const QString name = testfiles::CleanTestName(QString::fromUtf8(pieces.first().left(24)));
    const QString target = testfiles::newTestPath(name);
    if (combining::writeCombinedTest(name, lists, total)) {
        QBuffer written;
        written.setData(files.get(target));
        written.open(QIODevice::ReadOnly);
        RecordReader reader(&written);
        Record record;
        if (reader.next(record) != RecordReader::Status::Ok || !record.isHeader() ||
            record[1] != name)
            fuzzing::fail("the combined test does not begin with its header");
        for (const Record &question : std::as_const(expected)) {
            if (reader.next(record) != RecordReader::Status::Ok || record != question)
                fuzzing::fail("a combined question reads back changed");
        }
        if (reader.next(record) != RecordReader::Status::Ok || !record.holdsEot() ||
            reader.next(record) != RecordReader::Status::EndOfData)
            fuzzing::fail("the combined test does not close with its end record");
    } else if (files.fileExists(target)) {
        fuzzing::fail("a combined test that failed to be written was left behind");
    }
    platform::services().files.reset();
    return 0;
}
