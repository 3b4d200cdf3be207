#pragma once

#include "testfiles/TestContent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvin::testfiles {

// Writes a whole test anew (QSaveFile): header, questions numbered 1..N, end line, then one
// "WRONG" line per question that has given wrong answers, one "CLOSED" line per question whose
// choices are closed, the exam's "SETTING" lines, and the test's other lines as they stand. Double
// quotes become single quotes and line breaks blanks in every text; encoding: Windows-1252 when
// every character fits, else UTF-8.
bool writeTestContent(const QString &drivePath, const TestContent &test,
                      QString *errorText = nullptr);

// The text of one wrong-answer line, CR LF included, with the texts cleaned as they are written.
QString wrongAnswerLine(qsizetype number, const QStringList &wrongAnswers);
// The text of one closed-choices line, CR LF included.
QString closedChoicesLine(qsizetype number);
// Every line after the end line as a save writes it anew: the wrong-answer lines, the
// closed-choices lines (of questions with a wrong answer), the settings lines (ExamSettings.h),
// then the other lines; CR LF ends.
QString linesAfterEnd(const TestContent &test);

// A text as the writers put it into a field: each double quote becomes a single quote and each
// line break (CR LF, CR or LF) one blank.
QString fieldText(const QString &text);

// The bytes a save writes. With an original read from the file being saved over, the bytes up
// to the end line are kept as they were while the name and the questions' texts are unchanged,
// and the bytes after it while what they hold (wrong answers, closed choices, exam settings,
// other lines) is unchanged too, else they are written anew in the file's own encoding;
// otherwise the whole test is written anew by the writers' rules.
QByteArray testContentBytes(const TestContent &test, const TestFileOriginal *original = nullptr);

// Writes the bytes of testContentBytes through the platform's file system (QSaveFile).
bool writeTestContent(const QString &drivePath, const TestContent &test,
                      const TestFileOriginal &original, QString *errorText = nullptr);

} // namespace quorvin::testfiles
