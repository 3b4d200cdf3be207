#pragma once

#include "testfiles/TestContent.h"

#include <QByteArray>
#include <QString>

namespace quorvin::testfiles {

// The one writer of whole tests. It takes a test with its texts as typed and writes: header,
// questions numbered 1..N, end line, then one "WRONG" line per question that has given wrong
// answers, one "CLOSED" line per question among them whose choices are closed, the exam's
// "SETTING" lines, and the test's other lines as they stand; CR LF ends. In every text a double
// quote becomes a single quote (a field runs between double quotes, unescaped); line breaks go
// by the rule below. Encoding: Windows-1252 when every character fits, else UTF-8, chosen by
// looking at every text first; the file is then written in pieces, never held whole, through
// the platform's file system, and replaces an older file of its name only once complete.

// What becomes of a line break (CR LF, CR or LF) in a text.
enum class LineBreaks
{
    // Each becomes one blank: the test editor, imports, the command line, and a practice test
    // whose test has given wrong answers.
    Blanks,
    // Each is written as it stands (readers keep it in its quoted field): the test creator,
    // whose name box keeps a pasted one until its next key, and a practice test whose test has
    // no given wrong answers, from a record's texts as they were asked.
    AsTheyStand,
};

// On failure, errorText says why: the system's reason, else "cannot create the file".
bool writeTestContent(const QString &drivePath, const TestContent &test, LineBreaks lineBreaks,
                      QString *errorText = nullptr);

// The same with line breaks as blanks.
bool writeTestContent(const QString &drivePath, const TestContent &test,
                      QString *errorText = nullptr);

// A text as the writer puts it into a field: each double quote becomes a single quote (a field
// runs between double quotes, unescaped, so one inside would end it early), and line breaks go by
// lineBreaks. The one place of that rule.
QString writtenText(const QString &text, LineBreaks lineBreaks);

// writtenText with line breaks as blanks: each line break (CR LF, CR or LF) becomes one blank.
QString fieldText(const QString &text);

// The bytes a save writes. With an original read from the file being saved over, the bytes up
// to the end line are kept as they were while the name and the questions' texts are unchanged,
// and the bytes after it while what they hold (wrong answers, closed choices, exam settings,
// other lines) is unchanged too, else they are written anew in the file's own encoding;
// otherwise the whole test is written anew by the writer's rules (line breaks as blanks, and
// line feeds alone where every line of the original ended so).
QByteArray testContentBytes(const TestContent &test, const TestFileOriginal *original = nullptr);

// Writes the bytes of testContentBytes through the platform's file system, in pieces when the
// test is written anew.
bool writeTestContent(const QString &drivePath, const TestContent &test,
                      const TestFileOriginal &original, QString *errorText = nullptr);

} // namespace quorvin::testfiles
