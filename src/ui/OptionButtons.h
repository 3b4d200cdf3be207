#pragma once

class QRadioButton;

namespace quorvin::ui {

// Selects or deselects an option button from code. Selecting runs the button's click handling
// only when it was not selected before (its toggled(true) signal); deselecting runs nothing
// and may leave a group with no option selected.
void selectOption(QRadioButton *option);
void deselectOption(QRadioButton *option);

} // namespace quorvin::ui
