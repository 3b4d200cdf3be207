#pragma once

#include "testfiles/Record.h"
#include "testfiles/TestContent.h"

#include <QString>

namespace quorvin::authoring {

// Writing the test typed in the test creator: its questions as stored, each field as the test
// file holds it (TestFileWriter::textAsWritten: a double quote becomes a single quote).
namespace NewTestFile {

// The question at slot as it goes into the file: its number (slot + 1) and its three texts
// as the test file holds them.
testfiles::Record questionForFile(qsizetype slot, const testfiles::TestQuestion &question);

// Writes "c:\Test\Tests\NewTest\<test.name>.csv" anew: header with the name as it stands (the
// caller has cleaned it), the questions in order, end line. An existing file of that name is
// replaced only once the new one is complete. On failure, errorText says why.
bool write(const testfiles::TestContent &test, QString *errorText = nullptr);

} // namespace NewTestFile

} // namespace quorvin::authoring
