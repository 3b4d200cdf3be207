#include "authoring/NewTestFile.h"

#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"

namespace quorvin::authoring::NewTestFile {

bool write(const testfiles::TestContent &test, QString *errorText)
{
    return testfiles::writeTestContent(testfiles::newTestPath(test.name), test,
                                       testfiles::LineBreaks::AsTheyStand, errorText);
}

} // namespace quorvin::authoring::NewTestFile
