#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorvin::ui {

// Escape on a window: a key that no control of the window used reaches the window itself,
// and the action runs (closing the window as its close box does, or hiding it). When
// `allowed` is given and says no, the key is left alone.
class EscapeKey : public QObject
{
    Q_OBJECT

public:
    EscapeKey(QWidget *window, std::function<void()> action, std::function<bool()> allowed = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
    std::function<bool()> m_allowed;
};

} // namespace quorvin::ui
