#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::authoring {

// Writing the test typed in the test creator: its questions as stored, each field as the test
// file holds it (TestFileWriter::textAsWritten: a double quote becomes a single quote).
namespace NewTestFile {

// The question as it goes into the file: every field as the test file holds it.
testfiles::Record questionForFile(const testfiles::Record &stored);

// Writes "c:\Test\Tests\NewTest\<cleanedName>.csv" anew: header, the stored questions in
// order, end line. An existing file of that name is replaced only once the new one is
// complete. On failure, errorText says why.
bool write(const QString &cleanedName, const QList<testfiles::Record> &stored,
           QString *errorText = nullptr);

} // namespace NewTestFile

} // namespace quorvin::authoring
