#include "taking/ExamClock.h"

namespace quorvin::taking {
namespace {

// The moments a listener is told how much time is left, the nearest to the end first: a
// reading that passes both tells only of the nearer.
constexpr int AnnouncedMinutes[] = {1, 5};

} // namespace

bool hasTimeLimit(const RunState &run)
{
    return run.exam.timeLimitMinutes > 0;
}

void startExamClock(RunState &run, const QDateTime &now)
{
    if (!hasTimeLimit(run) || examClockRuns(run))
        return;
    run.secondsLeftReadAt = now;
}

void stopExamClock(RunState &run)
{
    run.secondsLeftReadAt = QDateTime();
}

bool examClockRuns(const RunState &run)
{
    return run.secondsLeftReadAt.isValid();
}

ClockReading readExamClock(RunState &run, const QDateTime &now)
{
    ClockReading reading;
    if (examClockRuns(run)) {
        // A clock set back counts nothing; the seconds gone are taken off whole, and the
        // moment of reading moves on by exactly them, so the part of a second carries over.
        const qint64 gone = qMax<qint64>(0, run.secondsLeftReadAt.msecsTo(now)) / 1000;
        const int before = run.secondsLeft;
        run.secondsLeft = int(qMax<qint64>(0, before - gone));
        run.secondsLeftReadAt = run.secondsLeftReadAt.addSecs(gone);
        for (const int minutes : AnnouncedMinutes) {
            if (before > minutes * 60 && run.secondsLeft <= minutes * 60 && run.secondsLeft > 0) {
                reading.minutesCrossed = minutes;
                break;
            }
        }
    }
    reading.secondsLeft = run.secondsLeft;
    reading.timeUp = hasTimeLimit(run) && run.secondsLeft <= 0;
    return reading;
}

QString timeLeftText(int seconds)
{
    seconds = qMax(0, seconds);
    const int hours = seconds / 3600;
    // Minutes take two digits after hours, as seconds always do: "4:05", "1:04:05".
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(seconds / 60 % 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

} // namespace quorvin::taking
