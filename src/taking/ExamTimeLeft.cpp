#include "taking/ExamTimeLeft.h"

#include "platform/Services.h"
#include "platform/Timer.h"
#include "taking/ExamClock.h"
#include "taking/RunState.h"
#include "taking/RunView.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::taking {

ExamTimeLeft::ExamTimeLeft(Ui::QuorvinWindow &form, RunState &state, platform::Timer &ticks,
                           ui::StatusNote &note, QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_ticks(ticks), m_note(note)
{}

void ExamTimeLeft::onRunStarted()
{
    if (!hasTimeLimit(m_state) || examClockRuns(m_state))
        return;
    startExamClock(m_state, platform::services().clock->now());
    show(m_state.secondsLeft);
    m_ticks.setEnabled(true);
}

void ExamTimeLeft::onTick()
{
    if (readNow())
        Q_EMIT timeUp();
}

bool ExamTimeLeft::readNow()
{
    if (!examClockRuns(m_state))
        return false;
    const ClockReading reading = readExamClock(m_state, platform::services().clock->now());
    show(reading.secondsLeft);
    if (reading.minutesCrossed == 1)
        m_note.confirm(tr("1 minute left."));
    else if (reading.minutesCrossed > 1)
        m_note.confirm(tr("%1 minutes left.").arg(reading.minutesCrossed));
    return reading.timeUp;
}

void ExamTimeLeft::stop()
{
    stopExamClock(m_state);
    m_ticks.setEnabled(false);
}

void ExamTimeLeft::reset()
{
    stop();
    m_state.shownSecondsLeft.reset();
    drawRun(m_ui, m_state);
}

void ExamTimeLeft::show(int secondsLeft)
{
    m_state.shownSecondsLeft = secondsLeft;
    drawRun(m_ui, m_state);
}

} // namespace quorvin::taking
