#pragma once

class QWidget;

namespace quorvin::app {

// When `secondary` goes (hidden or closed), `mainWindow` is made the active window again, so
// its focus comes back to the control that had it. Nothing happens while the main window is
// hidden or minimised, or after it is gone.
void returnToMainWindow(QWidget &secondary, QWidget &mainWindow);

} // namespace quorvin::app
