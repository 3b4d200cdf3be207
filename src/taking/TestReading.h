#pragma once

#include "taking/RunState.h"
#include "testfiles/TestContent.h"

#include <QIODevice>
#include <QString>

namespace quorvin::taking {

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
    QString testName; // field 2 of the header, exactly as written
    // Read: what of the lines after the end line was left out, with its line and reason; the
    // exam settings; how many questions the file holds (more than are taken when it holds more
    // than MostQuestionsTaken).
    QList<testfiles::LeftOutLine> leftOut;
    testfiles::ExamSettings exam;
    qsizetype fileQuestions = 0;
};

// A run takes at most the first 498 questions of a test.
inline constexpr int MostQuestionsTaken = 498;

// Reads a test file once, streaming (at most MostQuestionsTaken questions are held), and takes
// it into the run (takeTest). A header holding "EOT" gives no questions (LastIndex below 0). An
// incomplete file leaves Data1 to Data4 empty; a file that is no test leaves the run as it was.
TestRead readTest(RunState &state, QIODevice &device);

// The run's questions from a test: its questions by data slot in Data1 (numbered from 1) to
// Data4, FirstIndex and LastIndex, and their given wrong answers and closed choices (GivenWrong
// and ClosedChoices, left empty for a test without any).
void takeTest(RunState &state, const testfiles::TestContent &test);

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
