#pragma once

#include <QString>

class QWidget;

namespace quorvin::ui {

class TextBox;

// A label that shows a changing value (the score, the question number) keeps its role as
// its accessible name, followed by the value it shows now: "Score in percent: 66.66 %".
// A new value changes the name, which tells assistive technology (screen readers) of it.
// An empty value leaves the role alone.
void showAccessibleValue(QWidget *label, const QString &value);

// The role the label's accessible name gave before any value was added to it.
QString accessibleRole(const QWidget *label);

// The control's accessible name follows the text of the box beside it, with every change of
// that text: "Choice 1: Vienna", and "Choice 1: empty" while the box is empty.
void nameAfterBox(QWidget *control, TextBox *box);

} // namespace quorvin::ui
