#pragma once

#include "platform/RandomSource.h"
#include "taking/RunState.h"

namespace quorvin::taking {

// Draws the four choices of every loaded question into SelectionPosition1 to 4, slot by slot
// from FirstIndex to LastIndex: the question's own answer at a random position, then the
// other positions in a fixed order, each with a randomly drawn answer of the test that is
// not empty and differs from every position already filled (exact, case-sensitive texts).
//
// A question with fewer than three different non-empty answers besides its own keeps the
// positions it cannot fill empty, so such a test never makes the drawing run forever; a test
// with enough different answers draws the same values in the same order as without this.
void drawChoices(RunState &state, platform::RandomSource &random);

} // namespace quorvin::taking
