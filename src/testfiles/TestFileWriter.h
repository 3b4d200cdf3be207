#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

#include <functional>

namespace quorvin::testfiles {

// The lines of a test file, character for character: every field quoted, joined by single
// commas, each line ending in CR LF. Fields are written as given: callers make sure no
// field holds a double quote (by passing each text through textAsWritten) or a line break.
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

// Writes a whole test anew through the platform's file system (an existing file of that
// name is replaced only once the new one is complete). On failure, errorText says why.
bool writeTest(const QString &drivePath, const QString &testName, const QList<Record> &questions,
               QString *errorText = nullptr);

// Hands out a test's questions one at a time: fills question with the one at slot.
using QuestionSource = std::function<void(qsizetype slot, Record &question)>;

// Writes a test of count questions, asking questionAt for each, as writeTest above does. A
// test in plain ASCII is written piece by piece as it is made, so a long one is never held
// whole in memory; at the first other character that file is dropped and the test built whole
// instead, as its encoding depends on all its text.
bool writeTest(const QString &drivePath, const QString &testName, qsizetype count,
               const QuestionSource &questionAt, QString *errorText = nullptr);

} // namespace TestFileWriter

} // namespace quorvin::testfiles
