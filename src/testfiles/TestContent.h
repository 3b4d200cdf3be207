#pragma once

#include "testfiles/ExamSettings.h"

#include <QByteArray>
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

// A question as one text (printed, exported): the stationary part, then the fluid part, a blank
// between them where the stationary part does not end in one; surrounding blanks trimmed.
QString questionText(const QString &stationary, const QString &fluid);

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

// The wrong-answer lines come after the end line, where every reader of the test format stops:
//   "WRONG","<n>","<wrong 1>","<wrong 2>",...  CR LF
// <n> is the question's place in the file, counting from 1.
inline constexpr char WrongLineTag[] = "WRONG";

// A closed-choices line, after the wrong-answer lines: the question offers its answer and its
// given wrong answers only.
//   "CLOSED","<n>"  CR LF
inline constexpr char ClosedLineTag[] = "CLOSED";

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
    // Complete or Partial: every question the file holds, which test.questions holds unless the
    // read kept fewer.
    qsizetype fileQuestions = 0;
    // The file ends inside its first record (or a field of it is too long): NotATest, or
    // Partial when what was read of it begins with "BOT".
    bool firstRecordCutShort = false;
    QList<LeftOutLine> leftOut; // wrong answers and lines after the end line not taken
    qsizetype stopLine = 0;     // Partial: the line at which reading stopped
    QString stopReason;         // Partial: why reading stopped there
    TestFileOriginal original;  // Complete: the bytes as read
};

} // namespace quorvin::testfiles
