#include "ui/EnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace quorvin::ui {

EnterKey::EnterKey(QWidget *window) : QObject(window), m_window(window)
{
    // A key goes to the focused control, not to its window: the filter sits where every key
    // passes, and keeps to its own window's buttons.
    qApp->installEventFilter(this);
}

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || button->window() != m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key->isAutoRepeat())
        return true; // a held key presses once
    if (!button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace quorvin::ui
