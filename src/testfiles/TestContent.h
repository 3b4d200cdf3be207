#pragma once

#include "testfiles/ExamSettings.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::testfiles {

// One question of a test as a teacher edits it.
struct TestQuestion
{
    QString stationary;       // field 2
    QString fluid;            // field 3
    QString answer;           // field 4
    QStringList wrongAnswers; // the teacher's given wrong answers, in file order (may be empty)
    // Offers only its answer and its given wrong answers, never other questions' answers (a
    // true/false question): written as a closed-choices line, kept only with a wrong answer.
    bool closedChoices = false;
    bool operator==(const TestQuestion &) const = default;
};

// A whole test: its name, its questions in file order, and the lines after its end line.
struct TestContent
{
    QString name; // the header's test name (field 2)
    QList<TestQuestion> questions;
    ExamSettings exam; // the settings lines
    // The lines after the end line of kinds this program does not read, each as it stands
    // (without its line end), in file order: a save writes them back after the lines it knows.
    QStringList otherLines;
    bool operator==(const TestContent &) const = default;
};

// Writes a whole test anew (QSaveFile): header, questions numbered 1..N, end line, then one
// "WRONG" line per question that has given wrong answers, one "CLOSED" line per question whose
// choices are closed, the exam's "SETTING" lines, and the test's other lines as they stand. Double
// quotes become single quotes and line breaks blanks in every text; encoding: Windows-1252 when
// every character fits, else UTF-8.
bool writeTestContent(const QString &drivePath, const TestContent &test,
                      QString *errorText = nullptr);

// The wrong-answer lines come after the end line, where every reader of the test format stops:
//   "WRONG","<n>","<wrong 1>","<wrong 2>",...  CR LF
// <n> is the question's place in the file, counting from 1.
inline constexpr char WrongLineTag[] = "WRONG";

// A closed-choices line, after the wrong-answer lines: the question offers its answer and its
// given wrong answers only.
//   "CLOSED","<n>"  CR LF
inline constexpr char ClosedLineTag[] = "CLOSED";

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

// Something of a test file that was not taken: where it stands and why.
struct LeftOutLine
{
    qsizetype line = 0; // 1-based line of the file
    QString reason;
    bool operator==(const LeftOutLine &) const = default;
};

// What a test file held, kept so that a save of the unchanged test writes the same bytes.
struct TestFileOriginal
{
    bool utf8 = false;   // the file's bytes are UTF-8 (a byte-order mark is kept in upToEnd)
    QByteArray upToEnd;  // every byte up to and including the end line
    QByteArray afterEnd; // every byte after it
    TestContent content; // what was read from them
    bool isEmpty() const { return upToEnd.isEmpty(); }
};

// A whole test read from a file, with its wrong-answer lines.
struct TestFileContent
{
    enum class Outcome
    {
        Complete,   // header, questions and end line read
        Partial,    // the file stops before its end line: test holds what could be read
        NotATest,   // its first field is not "BOT" (or it holds nothing)
        Unreadable, // the file cannot be opened
    };
    Outcome outcome = Outcome::NotATest;
    TestContent test;
    QList<LeftOutLine> leftOut; // wrong answers and lines after the end line not taken
    qsizetype stopLine = 0;     // Partial: the line at which reading stopped
    QString stopReason;         // Partial: why reading stopped there
    TestFileOriginal original;  // Complete: the bytes as read
};

// Reads a test and the lines after its end line. The test's records are read as every reader of
// the format reads them (the first record holding "EOT" ends the test). After the end line, a
// wrong-answer or closed-choices line is left out when it cannot be read or names no question of
// the test; a wrong answer is left out when it is empty, equals its question's answer or repeats
// another wrong answer of the same question; two wrong-answer lines for one question add up, in
// file order. A closed-choices line is left out when its question has no wrong answer. A
// settings line is left out as takeSettingLine says (a draw is weighed against the questions
// read). Blank lines are passed over; every other line is kept in otherLines as it stands.
//
// keepOriginal keeps the file's bytes in original (the editor saves them back unchanged); without
// it the file is streamed and only what was read is held.
TestFileContent readTestContent(QIODevice &device, bool keepOriginal = true);
TestFileContent readTestContentFile(const QString &drivePath, bool keepOriginal = true);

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
