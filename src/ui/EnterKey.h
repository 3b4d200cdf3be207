#pragma once

#include <QObject>

class QWidget;

namespace quorvin::ui {

// Enter (on the main keyboard or the keypad) on the push button that has the focus presses
// it, as Space does, in every kind of window. Qt does this by itself only in dialogs, and there
// it also makes the focused button the dialog's default, which Enter in a text box would then
// press; this does neither. A window takes it with one line, as it is created:
//     new ui::EnterKey(&window);
// Buttons the window adds later are covered too.
class EnterKey : public QObject
{
    Q_OBJECT

public:
    explicit EnterKey(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

} // namespace quorvin::ui
