// A whole test with the wrong-answer lines after its end line, as the test editor, the loader
// and the combining step read it. Properties: no crash, hang or leak; the same test however the
// bytes arrive; an unchanged save gives back the very bytes read; and a test whose texts the
// writers can hold reads back unchanged after it is written anew.
#include "support/FuzzInput.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"

using namespace quorvin;
using testfiles::TestContent;
using testfiles::TestFileContent;

namespace {

bool sameReading(const TestFileContent &a, const TestFileContent &b)
{
    return a.outcome == b.outcome && a.test == b.test && a.leftOut == b.leftOut &&
           a.stopLine == b.stopLine && a.original.upToEnd == b.original.upToEnd &&
           a.original.afterEnd == b.original.afterEnd;
}

bool allWritable(const TestContent &test)
{
    // A field that is exactly "EOT" ends a test wherever it stands, the header included, so
    // no test holding one reads back whole.
    const auto endsTest = [](const QString &text) { return text == QLatin1String("EOT"); };
    if (!fuzzing::writable(test.name) || endsTest(test.name))
        return false;
    for (const testfiles::TestQuestion &question : test.questions) {
        for (const QString *text : {&question.stationary, &question.fluid, &question.answer}) {
            if (endsTest(*text))
                return false;
        }
        for (const QString &wrong : question.wrongAnswers) {
            if (endsTest(wrong))
                return false;
        }
    }
    for (const testfiles::TestQuestion &question : test.questions) {
        for (const QString *text : {&question.stationary, &question.fluid, &question.answer}) {
            if (!fuzzing::writable(*text))
                return false;
        }
        for (const QString &wrong : question.wrongAnswers) {
            if (!fuzzing::writable(wrong))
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
    const TestFileContent whole = testfiles::readTestContent(file, true);

    fuzzing::TrickleBuffer trickle(bytes, fuzzing::trickleSeed(bytes));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const TestFileContent trickled = testfiles::readTestContent(trickle, true);
    if (!sameReading(whole, trickled))
        fuzzing::fail("the same bytes read as two different tests");

    if (whole.outcome != TestFileContent::Outcome::Complete)
        return 0;
    if (whole.original.upToEnd + whole.original.afterEnd != bytes)
        fuzzing::fail("the bytes kept are not the bytes read");
    if (testfiles::testContentBytes(whole.test, &whole.original) != bytes)
        fuzzing::fail("an unchanged test did not save to the bytes it was read from");

    if (!allWritable(whole.test))
        return 0;
    QBuffer written;
    written.setData(testfiles::testContentBytes(whole.test));
    written.open(QIODevice::ReadOnly);
    const TestFileContent again = testfiles::readTestContent(written, false);
    if (again.outcome != TestFileContent::Outcome::Complete || !(again.test == whole.test) ||
        !again.leftOut.isEmpty())
        fuzzing::fail("a test written anew and read back changed");
    return 0;
}
