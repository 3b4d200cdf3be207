#pragma once

#include "exchange/ExportFormats.h"

class QWidget;

namespace quorvin::platform {
class RandomSource;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::app {

// Writes a test in a format, the choices a format needs drawn by the program's own drawing
// from `random`.
exchange::ExportedTest exportWithDrawing(const testfiles::TestContent &test,
                                         exchange::ExportFormat format,
                                         platform::RandomSource &random);

// "Export Test…": asks for a test in a file dialog opening in "c:\Test\Tests", then for the
// format and the file to write, and writes it. The note says what was written, or in red
// what failed.
void chooseExportTest(QWidget *parent, ui::StatusNote *note);

} // namespace quorvin::app
