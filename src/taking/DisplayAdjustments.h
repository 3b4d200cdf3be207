#pragma once

#include <QtGlobal>

namespace quorvin::app {
class QuorvinWindow;
}

namespace quorvin::taking {

// The size a "+" button gives a box whose font is now `points`: two points more below 50.
qreal biggerFontSize(qreal points);
// The size a "-" button gives: two points less above 7.
qreal smallerFontSize(qreal points);

// The auto-advance delay after the "-" and "+" buttons: whole seconds from 1 to 10.
int shorterDelay(int seconds);
int longerDelay(int seconds);

// Wires the window's display adjustments: the font-size buttons of the stationary part, the
// fluid part and the four choices; the three justification buttons; the two delay buttons with
// the delay label; and the check box that hides all of these.
void connectDisplayAdjustments(app::QuorvinWindow &window);

} // namespace quorvin::taking
