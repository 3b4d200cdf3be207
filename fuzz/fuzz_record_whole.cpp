// A whole test read record by record up to its end record, as the loader and the combining
// step read it. Properties: no crash, hang or leak; the same records however the bytes arrive;
// and a test whose fields the writers can hold reads back unchanged after it is written.
#include "support/FuzzInput.h"
#include "testfiles/TestFileWriting.h"

using namespace quorvin;
using testfiles::Record;
using testfiles::RecordReader;

namespace {

struct WholeTest
{
    enum class Outcome
    {
        NotATest,
        Incomplete,
        Read
    };
    Outcome outcome = Outcome::NotATest;
    QString name;
    QList<Record> questions;
    bool operator==(const WholeTest &other) const = default;
};

WholeTest readWholeTest(QIODevice &device)
{
    RecordReader reader(&device);
    WholeTest test;
    Record record;
    if (reader.next(record) != RecordReader::Status::Ok || !record.isHeader())
        return test;
    test.name = record[1];
    while (!record.holdsEot()) {
        if (reader.next(record) != RecordReader::Status::Ok) {
            test.outcome = WholeTest::Outcome::Incomplete;
            return test;
        }
        if (!record.holdsEot())
            test.questions.append(record);
    }
    test.outcome = WholeTest::Outcome::Read;
    return test;
}

bool allWritable(const WholeTest &test)
{
    if (!fuzzing::writable(test.name))
        return false;
    for (const Record &question : test.questions) {
        for (const QString &field : question.fields) {
            if (!fuzzing::writable(field))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const WholeTest whole = readWholeTest(file);
    fuzzing::TrickleBuffer trickle(bytes, fuzzing::trickleSeed(bytes));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const WholeTest trickled = readWholeTest(trickle);
    if (!(whole == trickled))
        fuzzing::fail("the same bytes read as two different tests");

    if (whole.outcome != WholeTest::Outcome::Read || !allWritable(whole))
        return 0;
    // Written by the program's writer, which numbers the questions afresh from 1.
    testfiles::TestContent test;
    test.name = whole.name;
    WholeTest renumbered = whole;
    for (qsizetype i = 0; i < whole.questions.size(); ++i) {
        const Record &question = whole.questions.at(i);
        test.questions.append({question[1], question[2], question[3], {}, false});
        renumbered.questions[i][0] = QString::number(i + 1);
    }
    QBuffer writtenFile;
    writtenFile.setData(testfiles::testContentBytes(test));
    writtenFile.open(QIODevice::ReadOnly);
    const WholeTest again = readWholeTest(writtenFile);
    if (!(again == renumbered))
        fuzzing::fail("a test written and read back changed");
    return 0;
}
