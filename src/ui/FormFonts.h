#pragma once

class QWidget;

namespace quorvin::ui {

// Designer stores whole point sizes only; a widget whose form gives the dynamic property
// "pointSizeF" (9.75, 14.25, ...) gets that exact size here. Call after setupUi().
void applyFractionalFontSizes(QWidget *root);

// Maps the fonts the windows ask for by name to installed look-alikes where they are missing:
// "Comic Sans MS" to Comic Neue, then DejaVu Sans; "MS Sans Serif" to DejaVu Sans.
void installFontSubstitutions();

} // namespace quorvin::ui
