#pragma once

#include <QList>

class QRadioButton;
namespace Ui {
class QuorvinWindow;
}
namespace quorvin::ui {
class TextBox;
}

// The main window's form as the classes of a run see it: the generated controls plus the two
// control arrays of the window, which the form holds as four separate controls each.
namespace quorvin::taking {

QList<QRadioButton *> Option1(const Ui::QuorvinWindow &form); // the four answer selectors
QList<ui::TextBox *> Text2(const Ui::QuorvinWindow &form);    // the four choice boxes

// Shows, unless the student hid them, the buttons that size the question's two parts (the
// question row then fits them to the question on show).
void showQuestionArea(const Ui::QuorvinWindow &form);

} // namespace quorvin::taking
