#pragma once

#include "testfiles/TestContent.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::testing {

class ProgramFixture;

// One question of a test as a finished load leaves it: its row and the four choices drawn
// for it, in display positions 1 to 4.
struct LoadedQuestion
{
    QString stationary;
    QString fluid;
    QString answer;
    QStringList choices;
};

// What a real load of these questions needs to arrive at them: the test file's content (the
// questions in this order) and the draws of the random source, first the order of asking
// (`order`: the question number asked at each position in "Random" order; empty means 1 to N),
// then, question by question, the place of its own answer and one draw for each other choice.
// A question's other choices are drawn from the test's answers where they can be; otherwise
// they are written as the question's given wrong answers, which the drawing takes first.
struct LoadScript
{
    testfiles::TestContent test;
    QList<double> draws;
};
LoadScript loadScript(const QString &testName, const QList<LoadedQuestion> &questions,
                      const QStringList &order = {});

// The drive path the fixture writes its test file to: in the tests folder, so the run's
// records go to "c:\Test\Tests\Results".
QString loadedTestPath();

// Writes the questions as a test file at loadedTestPath() on the fixture's drive and has the
// main window's loader load it, with the random source scripted by loadScript. The load ends
// with ReadyCheck, as every load does. Fails the running test when the load does not arrive at
// exactly these questions, choices and order: the choice drawing cannot give every set of
// choices (a position left empty always comes after the filled ones in its fill order).
// A test given as an exam (`exam`) carries its settings lines; an exam that draws questions
// draws them before the order, which this script does not foresee.
void loadQuestions(ProgramFixture &fixture, const QString &testName,
                   const QList<LoadedQuestion> &questions, const QStringList &order = {},
                   const testfiles::ExamSettings &exam = {});

// The six-question "Capitals" test with the choices of Ann Lee's results record.
QList<LoadedQuestion> capitalsQuestions();

// The answers of capitalsQuestions(), in question order.
QStringList capitalsAnswers();

// The draws of loadScript: a test file holding just the questions' rows arrives at these
// choices when every question's choices are answers of the test (as in capitalsQuestions()).
QList<double> loaderDraws(const QList<LoadedQuestion> &questions, const QStringList &order = {});

} // namespace quorvin::testing
