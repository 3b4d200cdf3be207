#pragma once

#include <QString>

#include <optional>

namespace quorvin::taking {

struct RunState;

// The data slot whose question is shown at asked position p when it is asked: the question
// number Data1 holds at p in "In Order", the one the order of asking (random) holds at p in
// "Random", less one. A number that cannot be read counts as 0, so the slot is then -1, which
// shows nothing.
int shownSlotAt(const RunState &run, int position, bool inOrder);

// The answer of the loaded question whose fluid part is `fluid`, looked up over the data slots
// FirstIndex to LastIndex. With rows that share a fluid part the last of them wins; with none,
// there is no answer and the one recorded stays as it was.
std::optional<QString> answerByFluidPart(const RunState &run, const QString &fluid);

} // namespace quorvin::taking
