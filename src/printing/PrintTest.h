#pragma once

#include "testfiles/TestContent.h"

class QDialog;
class QWidget;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::printing {

// The print preview "PrintTest" of a test paper, from the views library (loaded on first use):
// the paper is drawn with this seed (0: one drawn now), so it does not change under the user's
// eyes and prints as it is shown. Null, and why in errorText, when the library cannot be loaded.
QDialog *makePrintPreview(const testfiles::TestContent &test, QWidget *parent, quint64 seed,
                          QString *errorText);

// "Print Test…": asks for a test file in a file dialog opening in "c:\Test\Tests", reads it
// and opens its print preview. A file that is not a test gets a red note on `note`.
void choosePrintTest(QWidget *parent, ui::StatusNote *note);

} // namespace quorvin::printing
