#pragma once

#include "app/QuorvinWindow.h"
#include "support/LoadedRun.h"
#include "support/ProgramFixture.h"

#include <QString>
#include <QStringList>

class QAbstractButton;

namespace quorvin::testing {

// Presses a button as the student would: only when it is shown and enabled. Returns
// whether it could be pressed.
bool press(QAbstractButton *button);

// Picks the choice box showing `text` and confirms it with "DONE". False when no box shows
// it or a control the student needs is not usable.
bool answerWith(app::QuorvinWindow &window, const QString &text);

// Presses "START", answers each question with the text given for it, pressing "NEXT" in
// between. False as soon as a step is not possible.
bool answerAll(app::QuorvinWindow &window, const QStringList &picks);

// The program started on a fresh drive, a name typed into the name box, the order chosen
// ("Random" when an order is given) and the questions loaded by the program's loader from a
// test file (loadQuestions), drawn in that order and with those choices.
struct StartedRun
{
    explicit StartedRun(const QList<LoadedQuestion> &questions, const QString &name = "Ann",
                        const QStringList &randomOrder = {}, const QString &testName = "Capitals");

    // The questions taken up by "Resume Test" from an unfinished record that answers none of
    // them, the name typed afterwards so that "START" waits as after a load. Only a record
    // can hold choices the drawing never gives, such as an empty position before a filled one.
    struct Resumed
    {};
    StartedRun(Resumed, const QList<LoadedQuestion> &questions, const QString &name = "Ann");

    // The window's controls (the generated form is visible to test programs only).
    Ui::QuorvinWindow &ui() const { return window->form(); }
    taking::RunState &state() const;

    bool answerAll(const QStringList &picks) { return testing::answerAll(*window, picks); }

    ProgramFixture fixture;
    app::QuorvinWindow *window = nullptr;
};

} // namespace quorvin::testing
