#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::testfiles {

// The lines of a test file, character for character: every field quoted, joined by single
// commas, each line ending in CR LF. Fields are written as given: callers make sure no
// field holds a double quote or a line break.
namespace TestFileWriter {

QString headerLine(const QString &testName);  // "BOT","name","Question","Answer"
QString questionLine(const Record &question); // "1","Multiply : ","4 x 6","24"
QString endLine();                            // "EOT",,,

// A whole test: header, the questions in order, the end line.
QString testText(const QString &testName, const QList<Record> &questions);

// Writes a whole test anew through the platform's file system (an existing file of that
// name is replaced only once the new one is complete). On failure, errorText says why.
bool writeTest(const QString &drivePath, const QString &testName, const QList<Record> &questions,
               QString *errorText = nullptr);

} // namespace TestFileWriter

} // namespace quorvin::testfiles
