#pragma once

#include "testfiles/TestContent.h"

#include <QString>

namespace quorvin::authoring {

// Writing the test typed in the test creator.
namespace NewTestFile {

// Writes "c:\Test\Tests\NewTest\<test.name>.csv" anew with the one test writer, texts as typed:
// header with the name as it stands (the caller has cleaned it), the questions numbered 1 to N,
// end line. Line breaks are kept as they stand (testfiles::LineBreaks::AsTheyStand): the name
// box keeps a pasted one until its next key, and the file has always kept it. An existing file
// of that name is replaced only once the new one is complete. On failure, errorText says why.
bool write(const testfiles::TestContent &test, QString *errorText = nullptr);

} // namespace NewTestFile

} // namespace quorvin::authoring
