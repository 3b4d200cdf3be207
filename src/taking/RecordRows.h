#pragma once

#include "results/RecordText.h"

namespace quorvin::taking {

struct RunState;

// The row of asked position p of a finished run: what was shown, looked up and picked there.
results::RecordRow finishedRow(const RunState &run, int position);

// The data slot whose question is (or will be) shown at asked position p: p itself in
// "In Order", and the question number the order of asking holds there, less one, in
// "Random". -1 when that number cannot be read.
int dataSlotAt(const RunState &run, int position, bool inOrder);

// The row of position p of a run that may not be finished: the question's own test row and
// its drawn choices, with the result and the chosen answer as far as the run has got.
results::RecordRow unfinishedRow(const RunState &run, int position, bool inOrder);

// The unfinished record of the run so far, as "Save Test" writes it, with `stampText` and the
// student's name cleaned as a file name needs it.
QString unfinishedRecordText(const RunState &run, const QString &stampText);

} // namespace quorvin::taking
