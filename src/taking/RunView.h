#pragma once

namespace Ui {
class QuorvinWindow;
}

namespace quorvin::taking {

struct RunState;

// The one place that turns the run's model into what the main window shows of it. The steps
// change the run; their handlers then draw it here. Drawing sets only what differs from what
// is on show, so it can follow every step; the order it sets things in keeps the focus where
// the window's keys expect it (a button is shown before it is enabled, disabled before it is
// hidden).
void drawRun(const Ui::QuorvinWindow &form, const RunState &run);

} // namespace quorvin::taking
