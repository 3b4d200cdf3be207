#pragma once

#include "testfiles/Record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::testing {

class ProgramFixture;

// Questions "1" to "count": "Multiply : ", "k x 1", answer "k" - every answer different.
QList<testfiles::Record> numberedQuestions(int count);

// Questions numbered "1" to "N" whose answers are the given texts, in order.
QList<testfiles::Record> questionsWithAnswers(const QStringList &answers);

// A whole test file as the program's writers make it: a header naming the test, one line per
// question, the end line; every field in double quotes, lines ended by CR LF, UTF-8.
QByteArray testFileBytes(const QString &testName, const QList<testfiles::Record> &questions);

// Writes a test of `count` numbered questions at a drive path of the fixture's drive c:.
void writeTestFile(const ProgramFixture &fixture, const QString &drivePath, const QString &testName,
                   int count);

// "Take Test" in the running program's main window, then a mouse click on the named file in
// the picker's file list, as a student picks a test. Returns false when the file is not
// listed.
bool pickTestFile(const QString &fileName);

} // namespace quorvin::testing
