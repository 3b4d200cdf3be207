#pragma once

#include "testfiles/TestContent.h"

#include <QList>
#include <QString>

namespace quorvin::editing {

// A test needs this many questions to be taken.
inline constexpr int QuestionsToTake = 6;

// Something that would make a test wrong or unusable, found while it is edited. None of them
// stops a save.
struct TestProblem
{
    enum class Kind
    {
        EmptyAnswer,        // the question has no answer
        SameQuestion,       // same stationary and fluid parts as an earlier question
        WrongIsAnswer,      // a given wrong answer equals the answer
        RepeatedWrong,      // a given wrong answer stands twice
        DoubleQuote,        // a text holds a double quote: saved as a single quote
        TooFewQuestions,    // fewer than six questions
        ClosedWithoutWrong, // choices closed, but no wrong answer to offer beside the answer
        DrawNotPossible,    // the exam draws fewer than six questions or more than the test has
    };
    Kind kind = Kind::EmptyAnswer;
    qsizetype row = -1;   // the question's row, -1 for the whole test
    int column = -1;      // the cell's column in the editor's table, -1 for the whole row
    qsizetype other = -1; // SameQuestion: the earlier row; DrawNotPossible: the draw
    bool operator==(const TestProblem &) const = default;
};

// Column of each text in the editor's table: number, stationary, fluid, answer, wrong answers.
inline constexpr int NumberColumn = 0;
inline constexpr int StationaryColumn = 1;
inline constexpr int FluidColumn = 2;
inline constexpr int AnswerColumn = 3;
inline constexpr int FirstWrongColumn = 4;

// Every problem of the test, row by row, then those of the whole test.
QList<TestProblem> findProblems(const testfiles::TestContent &test);

// One line for a person: "Question 4 has no answer."
QString describeProblem(const TestProblem &problem);

} // namespace quorvin::editing
