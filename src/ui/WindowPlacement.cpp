#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvin::ui {

QPoint placedInside(const QRect &frame, const QRect &available)
{
    QRect placed = frame;
    placed.moveCenter(available.center());
    // Right and bottom edges inside where the window fits; left and top always inside.
    const int left =
        std::max(available.left(), std::min(placed.left(), available.right() - frame.width() + 1));
    const int top =
        std::max(available.top(), std::min(placed.top(), available.bottom() - frame.height() + 1));
    return {left, top};
}

void centreOnFirstShow(QWidget *window, bool &centred)
{
    if (centred)
        return;
    centred = true;
    if (const QScreen *screen = window->screen())
        window->move(placedInside(window->frameGeometry(), screen->availableGeometry()));
}

} // namespace quorvin::ui
