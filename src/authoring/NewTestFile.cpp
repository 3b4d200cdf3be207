#include "authoring/NewTestFile.h"

#include "testfiles/TestFileWriter.h"
#include "testfiles/TestName.h"

namespace quorvin::authoring::NewTestFile {

testfiles::Record questionForFile(qsizetype slot, const testfiles::TestQuestion &question)
{
    using testfiles::TestFileWriter::textAsWritten;
    testfiles::Record record;
    record.fields = {QString::number(slot + 1), textAsWritten(question.stationary),
                     textAsWritten(question.fluid), textAsWritten(question.answer)};
    return record;
}

bool write(const testfiles::TestContent &test, QString *errorText)
{
    // The creator keeps its own lines rather than writeTestContent's: a line break left in the
    // name box (pasted, no key since) goes into the header as it stands, not as a blank.
    QList<testfiles::Record> questions;
    questions.reserve(test.questions.size());
    for (qsizetype slot = 0; slot < test.questions.size(); ++slot)
        questions << questionForFile(slot, test.questions.at(slot));
    return testfiles::TestFileWriter::writeTest(testfiles::newTestPath(test.name), test.name,
                                                questions, errorText);
}

} // namespace quorvin::authoring::NewTestFile
