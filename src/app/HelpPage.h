#pragma once

#include <QString>
#include <QUrl>

namespace quorvin::app {

// The program's help page, which "Read Me" asks the desktop to open.
namespace HelpPage {

// The installed copy when there is one; otherwise a copy written to the program's data folder.
// Empty when neither can be had.
QUrl url();

// The copy installed with the program (beside its executable's "share" folder), or empty
// when the program runs from where it was built.
QString installedFile();

// Asks the desktop to open the page. False when there is no page or the desktop refuses.
bool open();

} // namespace HelpPage

} // namespace quorvin::app
