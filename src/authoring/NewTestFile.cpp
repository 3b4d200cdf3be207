#include "authoring/NewTestFile.h"

#include "testfiles/TestFileWriter.h"
#include "testfiles/TestName.h"

namespace quorvin::authoring::NewTestFile {

testfiles::Record questionForFile(const testfiles::Record &stored)
{
    testfiles::Record question;
    for (int field = 0; field < 4; ++field)
        question[field] = testfiles::TestFileWriter::textAsWritten(stored[field]);
    return question;
}

bool write(const QString &cleanedName, const QList<testfiles::Record> &stored, QString *errorText)
{
    QList<testfiles::Record> questions;
    questions.reserve(stored.size());
    for (const testfiles::Record &question : stored)
        questions << questionForFile(question);
    return testfiles::TestFileWriter::writeTest(testfiles::newTestPath(cleanedName), cleanedName,
                                                questions, errorText);
}

} // namespace quorvin::authoring::NewTestFile
