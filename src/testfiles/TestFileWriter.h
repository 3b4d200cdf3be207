#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::testfiles {

// The lines of a test file, character for character: every field quoted, joined by single
// commas, each line ending in CR LF. Fields are written as given: callers make sure no field
// holds a double quote (by passing each text through textAsWritten). Whole tests are written by
// the one writer, writeTestContent (TestFileWriting.h).
namespace TestFileWriter {

// A question's text as a test file holds it: each double quote becomes a single quote, since
// a field is written between double quotes with no escaping and one inside would end it early.
// Every other character stays as it is.
QString textAsWritten(QString text);

QString headerLine(const QString &testName);  // "BOT","name","Question","Answer"
QString questionLine(const Record &question); // "1","Multiply : ","4 x 6","24"
QString endLine();                            // "EOT",,,

// A whole test: header, the questions in order, the end line.
QString testText(const QString &testName, const QList<Record> &questions);

} // namespace TestFileWriter

} // namespace quorvin::testfiles
