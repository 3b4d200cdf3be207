#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::app {
class QuorvinWindow;
}

namespace quorvin::testing {

// One question of a test as a finished load leaves it: its row and the four choices drawn
// for it, in display positions 1 to 4.
struct LoadedQuestion
{
    QString stationary;
    QString fluid;
    QString answer;
    QStringList choices;
};

// A test fixture, not a loader: puts a test into the main window the way a finished load
// leaves it (the data and choice columns, the order of asking, the indexes, "DONE", the
// controls a load shows) and ends with ReadyCheck. `order` is the question number asked at
// each position in "Random" order; empty means 1 to N.
void putLoadedRun(app::QuorvinWindow &window, const QString &testName,
                  const QList<LoadedQuestion> &questions, const QStringList &order = {});

// The six-question "Capitals" test with the choices of Ann Lee's results record.
QList<LoadedQuestion> capitalsQuestions();

// The draws of the random source that make a real load of these questions (from a test
// file holding them in this order) arrive at the same state: first the order of asking
// (`order` as for putLoadedRun), then, question by question, the place of its own answer and
// one draw for each other choice. Every question's choices must be answers of the test.
QList<double> loaderDraws(const QList<LoadedQuestion> &questions, const QStringList &order = {});

} // namespace quorvin::testing
