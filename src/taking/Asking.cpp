#include "taking/Asking.h"

#include "platform/Services.h"
#include "platform/Timer.h"
#include "taking/MainForm.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "ui/OptionButtons.h"
#include "ui_QuorvinWindow.h"

#include <utility>

namespace quorvin::taking {
namespace {

// The student name that makes a run answer every question by itself.
bool isSelfFinish(const QString &name)
{
    return name == QLatin1String("self finish");
}

const QString &at(const std::array<QString, 4> &choices, int k)
{
    return choices[static_cast<size_t>(k)];
}

} // namespace

Asking::Asking(Ui::QuorvinWindow &form, RunState &state, platform::Timer &timer3, QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_timer3(timer3)
{}

void Asking::onStartNextClicked()
{
    pressFromCode(CodePress::StartNext);
}

void Asking::onSelectDoneClicked()
{
    pressFromCode(CodePress::SelectDone);
}

void Asking::pressFromCode(CodePress press)
{
    // A press from code is always the last thing the handling that makes it does, so running
    // it right after that handling has ended keeps the order of every step while the stack
    // stays flat, however many questions an automatic run answers in one go.
    m_pendingPress = press;
    if (m_handlingPress)
        return;
    m_handlingPress = true;
    while (m_pendingPress != CodePress::None) {
        if (std::exchange(m_pendingPress, CodePress::None) == CodePress::StartNext)
            showQuestion();
        else
            confirmChoice();
    }
    m_handlingPress = false;
    // Once for the whole press: "self finish" confirms every question of a test in one press,
    // and the run's journal is written for the run as the press leaves it, not once per
    // question (which made the press take quadratic time).
    if (std::exchange(m_pickConfirmed, false))
        Q_EMIT pickConfirmed();
}

void Asking::showQuestion()
{
    auto &ui = m_ui;
    auto &run = m_state;
    if (run.studentName.isEmpty() || !run.testLoaded) {
        cannotStart(run);
        drawRun(ui, run);
        return;
    }

    m_timer3.setEnabled(false); // a pending auto-advance is cancelled
    prepareAsking(run);
    drawRun(ui, run);
    const QList<QRadioButton *> options = Option1(ui);
    for (QRadioButton *option : options)
        ui::deselectOption(option);

    if (run.testFinished) {
        Q_EMIT closeWanted(); // a press after the finish ends the program
        return;
    }

    const int n = run.CurrentIndex;
    const bool starting = run.phase == RunPhase::Waiting;
    askCurrentQuestion(run);
    drawRun(ui, run);
    const std::array<QString, 4> shown = shownChoices(run, n);
    if (starting)
        Q_EMIT runStarted();

    if (isSelfFinish(run.studentName)) {
        for (int k = 0; k < 4; ++k) {
            if (at(shown, k) == run.CorrectAnswer.at(n)) {
                ui::selectOption(options[k]); // all were deselected: the pick is handled now
                break;
            }
        }
    }
}

void Asking::onOption1Clicked(int /*index*/)
{
    auto &ui = m_ui;
    if (m_state.testFinished)
        return;
    // The first selected option counts, not the one clicked.
    const QList<QRadioButton *> options = Option1(ui);
    int picked = m_state.ChosenChoice;
    for (int k = 0; k < options.size(); ++k) {
        if (options[k]->isChecked()) {
            picked = k;
            break;
        }
    }
    pickChoice(m_state, picked);
    drawRun(ui, m_state);
    if (isSelfFinish(m_state.studentName))
        pressFromCode(CodePress::SelectDone);
}

void Asking::onChoiceTextClicked(int index)
{
    // The text stands for its option while the question is asked and the option can be
    // picked; before a question, once it is answered and in review it does nothing.
    QRadioButton *option = Option1(m_ui).at(index);
    if (!m_state.testOnShow || !m_state.optionEnabled.at(static_cast<size_t>(index)) ||
        !m_state.selectDoneButton.shown || m_state.testFinished)
        return;
    ui::selectOption(option);
}

void Asking::onOption1KeyPressed(int /*index*/, int code)
{
    // Enter only moves the focus to "DONE"; a second Enter presses it. While the button is
    // hidden or disabled the focus stays where it is.
    if (code == 13 && m_state.selectDoneButton.shown && m_state.selectDoneButton.enabled)
        m_ui.SelectDone->setFocus(Qt::OtherFocusReason);
}

void Asking::confirmChoice()
{
    auto &ui = m_ui;
    auto &run = m_state;

    m_timer3.setEnabled(true); // the auto-advance delay starts now
    const Confirmation confirmed = confirmPick(run);
    drawRun(ui, run);
    const int n = confirmed.position;
    const std::array<QString, 4> shown = shownChoices(run, n);
    const QList<QRadioButton *> options = Option1(ui);
    for (int k = 0; k < 4; ++k) {
        // A position left empty is no choice: it is not selected with an empty pick.
        if (!isLeftEmpty(shown, confirmed.rowAnswer, k) && at(shown, k) == run.AnswerChosen.at(n))
            ui::selectOption(options[k]);
    }

    if (confirmed.finished) {
        finishTest();
        return;
    }
    m_timer3.setEnabled(true);
    if (isSelfFinish(run.studentName))
        pressFromCode(CodePress::StartNext);
    m_pickConfirmed = true;
}

bool Asking::onTimeUp()
{
    auto &ui = m_ui;
    auto &run = m_state;
    if (!expireRun(run))
        return false;
    m_timer3.setEnabled(false);       // no next question comes
    m_pendingPress = CodePress::None; // nor one an automatic run asked for
    drawRun(ui, run); // the score, and review and "Close" in place of the run buttons
    Q_EMIT testFinished();
    return true;
}

void Asking::finishTest()
{
    auto &ui = m_ui;
    auto &run = m_state;
    finishRun(run);   // the last question stays on screen, marked
    drawRun(ui, run); // review and "Close" in place of the run buttons
    Q_EMIT testFinished();
}

void Asking::onTimer3Tick()
{
    m_timer3.setEnabled(false);
    platform::services().beeper->beep();
    if (!m_state.testFinished) {
        Q_EMIT readyCheckWanted();
        pressFromCode(CodePress::StartNext); // the next question, enabled button or not
    }
}

} // namespace quorvin::taking
