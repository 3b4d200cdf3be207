#pragma once

#include <QObject>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::platform {
class Timer;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::taking {

struct RunState;

// The clock of an exam with a time limit on the main window: the label TimeLeft, which shows
// the minutes and seconds left once a second; the status line's word at 5 minutes and at 1
// minute left; and timeUp() when no second is left. It reads the time from the program's
// clock, so the seconds counted do not depend on ticks coming on time.
class ExamTimeLeft : public QObject
{
    Q_OBJECT

public:
    ExamTimeLeft(Ui::QuorvinWindow &form, RunState &state, platform::Timer &ticks,
                 ui::StatusNote &note, QObject *parent = nullptr);

    // The run's first question is asked: a test with a time limit starts its clock.
    void onRunStarted();
    // A tick of the one-second timer.
    void onTick();
    // Reads the clock at once (a confirmation): true when the time is up.
    bool readNow();
    // The run ended: the clock stops and shows what was left.
    void stop();
    // A new test or none: no clock, nothing shown.
    void reset();

Q_SIGNALS:
    void timeUp();

private:
    void show(int secondsLeft);

    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
    platform::Timer &m_ticks;
    ui::StatusNote &m_note;
};

} // namespace quorvin::taking
