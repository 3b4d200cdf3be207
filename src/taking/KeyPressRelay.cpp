#include "taking/KeyPressRelay.h"

#include "ui/TextBox.h"

#include <QKeyEvent>

namespace quorvin::taking {

KeyPressRelay::KeyPressRelay(QObject *control) : QObject(control)
{
    control->installEventFilter(this);
}

bool KeyPressRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int code = ui::keyCode(static_cast<QKeyEvent *>(event));
        if (code >= 0 && code != 9)
            Q_EMIT keyPressed(code);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvin::taking
