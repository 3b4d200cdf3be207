#pragma once

#include "taking/RunState.h"

#include <QDateTime>
#include <QString>

namespace quorvin::taking {

// The clock of an exam with a time limit, on the run's model. It counts whole seconds from
// the moment it was last read, so ticks that come late lose nothing and a clock read twice in
// one second counts that second once.

// Whether the run's test has a time limit.
bool hasTimeLimit(const RunState &run);

// Starts the clock at now, from the seconds left (a resumed exam goes on from its own); does
// nothing without a time limit or while it runs.
void startExamClock(RunState &run, const QDateTime &now);

// Stops the clock; the seconds left stay as last read.
void stopExamClock(RunState &run);

bool examClockRuns(const RunState &run);

// What one reading of the clock found.
struct ClockReading
{
    int secondsLeft = 0;
    bool timeUp = false;    // no second is left: the run is to be finished
    int minutesCrossed = 0; // 5 or 1 when this reading went below that many minutes, else 0
};

// Reads the running clock at now, counting the whole seconds gone since it was last read.
ClockReading readExamClock(RunState &run, const QDateTime &now);

// The time left as a clock shows it: "4:05", "19:59", "1:00:00".
QString timeLeftText(int seconds);

} // namespace quorvin::taking
