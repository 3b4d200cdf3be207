#pragma once

#include <QRadioButton>

namespace quorvin::ui {

// An option button whose whole face takes a click, as option buttons did in the toolkit the
// windows were laid out for. Qt's own answers only on its round mark and its caption, which
// leaves most of a captionless option dead.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr) : QRadioButton(parent) {}

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// Selects or deselects an option button from code. Selecting runs the button's click handling
// only when it was not selected before (its toggled(true) signal); deselecting runs nothing
// and may leave a group with no option selected.
void selectOption(QRadioButton *option);
void deselectOption(QRadioButton *option);

} // namespace quorvin::ui
