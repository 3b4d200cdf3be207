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
    QList<Record> questions;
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
    gathered.questions.resize(total);
    for (qsizetype slot = 0; slot < total; ++slot)
        combining::numberedQuestion(lists, slot, gathered.questions[slot]);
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

    WorkLists lists;
    qsizetype total = 0;
    for (const Record &question : gathered.questions) {
        lists.gathered.questions.append({question[1], question[2], question[3], {}, false});
        ++total;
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
        for (const Record &question : gathered.questions) {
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
