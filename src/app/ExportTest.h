#pragma once

#include "exchange/ExportFormats.h"

class QWidget;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::app {

// "Export Test…": asks for a test in a file dialog opening in "c:\Test\Tests", then for the
// format and the file to write, and writes it. The note says what was written, or in red
// what failed.
void chooseExportTest(QWidget *parent, ui::StatusNote *note);

} // namespace quorvin::app
