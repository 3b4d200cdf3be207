#pragma once

class QListWidget;

namespace quorvin::ui {

// Makes a list as high as a whole number of its rows (at least one), with no horizontal
// scroll bar to cut into them: a long entry ends in an ellipsis instead. The list keeps its
// place and width.
void showWholeRows(QListWidget *list);

} // namespace quorvin::ui
