#pragma once

class QWidget;

namespace quorvin::ui {

// A form placed by fixed positions holds its captions at their English widths. A label set
// flush right whose caption is longer in the language the program speaks grows to the left,
// towards the free space before it, so it is read whole; a caption that fits keeps its place.
void widenRightAlignedLabels(QWidget *form);

} // namespace quorvin::ui
