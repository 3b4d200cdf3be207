#pragma once

#include "platform/RandomSource.h"
#include "taking/RunState.h"

#include <QList>
#include <QStringList>

namespace quorvin::taking {

// Draws the four choices of every loaded question into SelectionPosition1 to 4, slot by slot
// from FirstIndex to LastIndex, by the program's choice drawing (drawing::ChoiceDrawer) over
// the answers in Data4.
void drawChoices(RunState &state, platform::RandomSource &random);

// The same with each slot's given wrong answers (givenWrong[slot]; a slot beyond the list has
// none) and whether its choices are closed to them (closed[slot]; a slot beyond the list is
// open). Without any, it draws exactly as drawChoices above.
void drawChoices(RunState &state, platform::RandomSource &random,
                 const QList<QStringList> &givenWrong, const QList<bool> &closed = {});

} // namespace quorvin::taking
