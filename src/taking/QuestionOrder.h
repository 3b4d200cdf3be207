#pragma once

#include "platform/RandomSource.h"
#include "taking/RunState.h"

namespace quorvin::taking {

// Numbers the loaded questions "1" to "N" in slot order, whatever their file gave them, and
// empties the order of asking.
void numberQuestions(RunState &state);

// Draws the order of asking for "Random": each question number in turn, from 1 to N, goes to
// a uniformly drawn free slot of `random`; a draw that hits a taken slot is drawn again.
void drawQuestionOrder(RunState &state, platform::RandomSource &random);

} // namespace quorvin::taking
