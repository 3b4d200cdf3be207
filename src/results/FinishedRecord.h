#pragma once

#include "results/RecordText.h"

namespace quorvin::app {
struct RunState;
}

namespace quorvin::results {

// The row of asked position p of a finished run: what was shown, looked up and picked there.
RecordRow finishedRow(const app::RunState &run, int position);

} // namespace quorvin::results
