#include "ui/EscapeKey.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorvin::ui {

EscapeKey::EscapeKey(QWidget *window, std::function<void()> action, std::function<bool()> allowed)
    : QObject(window), m_action(std::move(action)), m_allowed(std::move(allowed))
{
    window->installEventFilter(this);
}

bool EscapeKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (m_allowed && !m_allowed())
        return QObject::eventFilter(watched, event);
    m_action();
    return true;
}

} // namespace quorvin::ui
