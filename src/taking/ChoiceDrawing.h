#pragma once

#include "platform/RandomSource.h"
#include "taking/RunState.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace quorvin::taking {

// The four choices of one question: its answer at a random position, given wrong answers first
// (three drawn at random when it has more), the rest drawn from the test's other answers by the
// program's rule; positions it cannot fill stay empty.
//
// The program's rule: the correct position p is drawn first (Int(4r + 1)); the other positions
// are filled in a fixed order for each p, each with the answer of a randomly drawn slot that is
// not empty and differs from every text already placed (exact, case-sensitive texts). A given
// wrong answer is taken by a draw among those not yet placed, so their positions are random too.
// A question without given wrong answers draws exactly as the program always has.
std::array<QString, 4> drawQuestionChoices(qsizetype slot, const QStringList &answers,
                                           const QStringList &givenWrong,
                                           platform::RandomSource &random);

// Draws the four choices of every loaded question into SelectionPosition1 to 4, slot by slot
// from FirstIndex to LastIndex, by drawQuestionChoices over the answers in Data4.
//
// A question with fewer than three different non-empty answers besides its own keeps the
// positions it cannot fill empty, so such a test never makes the drawing run forever; a test
// with enough different answers draws the same values in the same order as without this.
void drawChoices(RunState &state, platform::RandomSource &random);

// The same with each slot's given wrong answers (givenWrong[slot]; a slot beyond the list has
// none). Without any, it draws exactly as drawChoices above.
void drawChoices(RunState &state, platform::RandomSource &random,
                 const QList<QStringList> &givenWrong);

} // namespace quorvin::taking
