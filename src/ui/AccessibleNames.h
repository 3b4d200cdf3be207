#pragma once

#include <QString>

namespace quorvin::ui {

// What assistive technology (a screen reader, speech input) reads as the name of a button or a
// label, in every window of the program.
//
// A button is named by what it shows first: its caption, then its role (the accessible name
// its form gives it) where the role does not already begin with the caption: "NEXT: Start or next
// question", "Close program"; a caption that holds its role says enough ("Start Combine"). So a
// person who hears or says the caption finds the button, and the name follows the caption as it
// changes ("START", "NEXT", "SELECT", "DONE"). A caption of symbols only ("+", "<-") says nothing
// to a listener; the role alone names that button. A button without a caption is named by its role.
QString buttonAccessibleName(const QString &caption, const QString &role);

// A label that shows information says what it is and what it shows: "Date and time:
// 13.12.2026 19:35"; while it shows nothing, only what it is. A label without a role is
// named by its text, as Qt names it.
QString labelAccessibleName(const QString &role, const QString &text);

// The label's role, for labelAccessibleName: a dynamic property, so that the label's own
// accessible name stays empty and Qt tells assistive technology of every new text.
inline constexpr char LabelRoleProperty[] = "quorvinAccessibleRole";

// Set (true) on an option button whose caption the window cannot show (a button too narrow
// for it): its role alone names it.
inline constexpr char CaptionHiddenProperty[] = "quorvinCaptionHidden";

// Puts the rules above in place for every push button, check box, option button and label
// of the program. Call it after the QApplication is made and before the first window is;
// calling it again does nothing.
void installAccessibleNames();

} // namespace quorvin::ui
