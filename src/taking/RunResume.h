#pragma once

#include "results/ResumableRun.h"

namespace Ui {
class QuorvinWindow;
}

namespace quorvin::taking {

struct RunState;

// Takes up a saved run again, from its unfinished record alone: fills the run state and the
// main window's form as a load and the answers given so far would have left them, so asking
// goes on at the first unanswered question and the run ends as any run does.
//
// The questions are put into the data slots in the order they were asked, with the order of
// asking 1 to N, so either order option asks them in that order; each keeps the four choices
// recorded for it. The run state must have been reset (the window's start-up) first.
void resumeRun(Ui::QuorvinWindow &form, RunState &state, const results::ResumableRun &run);

} // namespace quorvin::taking
