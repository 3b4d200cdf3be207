#pragma once

namespace Ui {
class QuorvinWindow;
}

namespace quorvin::taking {

struct RunState;

// The question row: the lead-in box with its size buttons, then the question box with its
// own. A question without a lead-in (as imported questions are) gives its varying part the
// whole row: the empty lead-in box and its buttons step aside and the question box's buttons
// take their place at the row's start. With a lead-in, or with no question on screen, the row
// is as the form lays it out. The question on show is the run's (RunState::shownPosition).
// The lead-in box itself is shown or hidden by taking::drawRun.
void fitQuestionRow(const Ui::QuorvinWindow &form, const RunState &run);

// Whether the question on show takes the whole row.
bool wantsWholeRow(const RunState &run);

// Whether the question box has the whole row.
bool questionHasWholeRow(const Ui::QuorvinWindow &form);

} // namespace quorvin::taking
