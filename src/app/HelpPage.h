#pragma once

#include <QUrl>

namespace quorvin::app {

// The program's help page, which "Read Me" asks the desktop to open.
namespace HelpPage {

// The installed copy when there is one; otherwise a copy written to the program's data folder.
// Empty when neither can be had.
QUrl url();

} // namespace HelpPage

} // namespace quorvin::app
