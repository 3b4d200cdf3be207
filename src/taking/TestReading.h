#pragma once

#include "taking/RunState.h"
#include "testfiles/TestContent.h"

#include <QIODevice>
#include <QString>

namespace quorvin::taking {

// Data slots run from 0 to this one: a longer test stores its later records over one another
// here, so a test holds at most its first 498 questions.
inline constexpr int LastDataSlot = 499;

// The results folder beside the picked folder: the folder text up to its last backslash,
// then "Results" and a backslash ("c:\Test\Tests" gives "c:\Test\Results\").
QString resultsLocationFor(const QString &folder);

struct TestRead
{
    enum class Outcome
    {
        Read,       // Data1 to Data4, FirstIndex and LastIndex hold the test
        NotATest,   // the first record is no header (any more)
        Incomplete, // the file ends before its end record or inside a record
    };
    Outcome outcome = Outcome::NotATest;
    QString testName;           // field 2 of the header, exactly as written
    bool linesAfterEnd = false; // Read: something other than blank lines follows the end record
};

// Reads a test file record by record into Data1 to Data4 (one record in memory at a time)
// and sets FirstIndex and LastIndex; the end record and anything after it are not part of
// the test. A header holding "EOT" gives no questions (LastIndex below 0). An incomplete
// file leaves Data1 to Data4 empty.
TestRead readTest(RunState &state, QIODevice &device);

// The teacher's given wrong answers of a test already read by readTest: bySlot[i] for slot i,
// slots 0 to questionCount - 1; which slots' choices are closed to them (closedBySlot, empty
// when none is); what of the lines after the end line was left out, with its line and reason;
// the exam settings, and how many questions the file holds (more than are kept when it holds
// more than LastDataSlot - 1).
struct GivenWrongRead
{
    QList<QStringList> bySlot;
    QList<bool> closedBySlot;
    QList<testfiles::LeftOutLine> leftOut;
    testfiles::ExamSettings exam;
    qsizetype fileQuestions = 0;
};
GivenWrongRead readGivenWrongAnswers(QIODevice &device, int questionCount);

// The exam of a loaded test, weighed against the questions kept (keptQuestions of the file's
// fileQuestions): its settings, and the status line's note of it (empty without settings).
// A draw of more questions than are kept is left out (drawLeftOut), and the note says why.
struct LoadedExam
{
    testfiles::ExamSettings settings;
    QString note;
    bool drawLeftOut = false;
};
LoadedExam loadedExam(const testfiles::ExamSettings &read, int keptQuestions,
                      qsizetype fileQuestions);

} // namespace quorvin::taking
