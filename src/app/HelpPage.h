#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::app {

// The program's help page, which "Read Me" asks the desktop to open.
namespace HelpPage {

// The installed copy when there is one; otherwise a copy written to the program's data folder.
// Empty when neither can be had.
QUrl url();

// The copy installed with the program (beside its executable's "share" folder), or empty
// when the program runs from where it was built.
QString installedFile();

enum class Opened
{
    ByDesktop, // the desktop's own program shows it
    InViewer,  // the desktop could not: the program's help viewer shows it
    Not,       // there is no page to show
};

// Shows a page in the program's own help viewer.
using ShowInViewer = std::function<void(const QUrl &page)>;

// Asks the desktop to open the page; where it cannot (no browser installed), the page goes to
// `showInViewer` (when there is none, it is not shown).
Opened open(const ShowInViewer &showInViewer);

// The note a window's status line gives for the outcome, or empty when there is none to give.
QString noteFor(Opened opened);

// "Read Me": opens the page and says on the window's status line when it could not be
// opened by the desktop.
void openFrom(ui::StatusNote *statusLine, const ShowInViewer &showInViewer);

} // namespace HelpPage

} // namespace quorvin::app
