#pragma once

#include <QString>

class QWidget;

namespace quorvin::ui {

// A label that shows a changing value (the score, the question number) keeps its role as
// its accessible name, followed by the value it shows now: "Score in percent: 66.66 %".
// A new value changes the name, which tells assistive technology (screen readers) of it.
// An empty value leaves the role alone.
void showAccessibleValue(QWidget *label, const QString &value);

// The role the label's accessible name gave before any value was added to it.
QString accessibleRole(const QWidget *label);

} // namespace quorvin::ui
