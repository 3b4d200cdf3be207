#pragma once

#include <QObject>

namespace quorvin::taking {

// Gives a control without a key-press signal of its own (an option button) one: the
// character code of each key pressed on it (13 for Enter), before the key acts.
class KeyPressRelay : public QObject
{
    Q_OBJECT

public:
    // Watches the control; the relay belongs to it.
    explicit KeyPressRelay(QObject *control);

Q_SIGNALS:
    void keyPressed(int code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quorvin::taking
