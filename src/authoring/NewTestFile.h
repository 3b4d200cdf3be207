#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::authoring {

// Writing the test typed in the test creator: its questions as stored, each double quote in
// a field turned into a single quote (a field is written between double quotes with no
// escaping, so a double quote inside would end it early).
namespace NewTestFile {

QString withSingleQuotes(const QString &text);

// The question as it goes into the file: every field with single quotes for double ones.
testfiles::Record questionForFile(const testfiles::Record &stored);

// Writes "c:\Test\Tests\NewTest\<cleanedName>.csv" anew: header, the stored questions in
// order, end line. An existing file of that name is replaced only once the new one is
// complete. On failure, errorText says why.
bool write(const QString &cleanedName, const QList<testfiles::Record> &stored,
           QString *errorText = nullptr);

} // namespace NewTestFile

} // namespace quorvin::authoring
