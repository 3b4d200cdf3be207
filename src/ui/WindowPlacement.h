#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace quorvin::ui {

// Where a window's frame goes on a screen's available area: centred, but never with its
// title bar or its left edge outside it. A window wider or taller than the area is put at
// the area's left or top edge, so its title bar and menu bar stay on screen.
QPoint placedInside(const QRect &frame, const QRect &available);

// Places a window on its screen (placedInside) the first time it is shown; later shows leave
// it where the user put it. Call from the window's showEvent with a flag the window keeps.
void centreOnFirstShow(QWidget *window, bool &centred);

} // namespace quorvin::ui
