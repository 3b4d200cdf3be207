#pragma once

class QWidget;

namespace quorvin::ui {

// Centres a window on its screen the first time it is shown; later shows leave it where the
// user put it. Call from the window's showEvent with a flag the window keeps.
void centreOnFirstShow(QWidget *window, bool &centred);

} // namespace quorvin::ui
