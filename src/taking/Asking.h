#pragma once

#include <QObject>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::platform {
class Timer;
}

namespace quorvin::taking {

struct RunState;

// Asking and scoring on the main window's form: the handlers of "START"/"NEXT", the four
// options, "SELECT"/"DONE" and the auto-advance timer (Timer3). What belongs to the window
// itself (its readiness check, its ending, the record of a finished test) it asks for by
// signal; the main window connects them directly, so each runs at its place in the steps.
class Asking : public QObject
{
    Q_OBJECT

public:
    Asking(Ui::QuorvinWindow &form, RunState &state, platform::Timer &timer3,
           QObject *parent = nullptr);

    void onStartNextClicked();                     // "START"/"NEXT": the next question
    void onOption1Clicked(int index);              // an option became selected
    void onOption1KeyPressed(int index, int code); // Enter moves the focus to "DONE"
    void onChoiceTextClicked(int index);           // a click on a choice's text picks it
    void onSelectDoneClicked();                    // "DONE": the pick confirmed and scored
    void onTimer3Tick();                           // auto-advance after a confirmation
    // An exam's time ran out: the questions not answered are recorded as unanswered, the run
    // finishes as after its last confirmation and its record is due (testFinished). Returns
    // whether it ended the run.
    bool onTimeUp();

Q_SIGNALS:
    // The auto-advance runs the window's ReadyCheck before it asks the next question.
    void readyCheckWanted();
    // A press after the finish ends the program (the window's CloseProgram).
    void closeWanted();
    // The last question is confirmed and the finish shown: the finished record is due.
    void testFinished();
    // The first question of a run (a new one or one taken up again) is on show.
    void runStarted();
    // A pick other than the last was confirmed and scored. A press that confirms several (an
    // automatic run answering in one go) signals once, when it has been handled.
    void pickConfirmed();

private:
    // A button pressed from code. Presses made while one is being handled wait and run one
    // after the other, so an automatic run through a long test never nests.
    enum class CodePress
    {
        None,
        StartNext,
        SelectDone
    };
    void pressFromCode(CodePress press);
    void showQuestion();  // the handling of "START"/"NEXT"
    void confirmChoice(); // the handling of "DONE"
    void finishTest();    // after the last confirmation

    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
    platform::Timer &m_timer3;
    CodePress m_pendingPress = CodePress::None;
    bool m_handlingPress = false;
    bool m_pickConfirmed = false; // during the press being handled
};

} // namespace quorvin::taking
