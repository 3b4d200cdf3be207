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

// An exam that asks n of the test's questions: draws n different slots, each set of n as
// likely, and keeps only their questions (with their given wrong answers and closed choices),
// in file order, in slots 0 to n - 1. Does nothing when every question is asked.
void drawExamQuestions(RunState &state, platform::RandomSource &random);

} // namespace quorvin::taking
