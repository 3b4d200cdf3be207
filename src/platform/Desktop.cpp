#include "platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QWidget>

namespace quorvin::platform {

void Beeper::beep()
{
    QApplication::beep();
}

void ProgramEnd::endProgram()
{
    // Hide every window first, so nothing stays on screen while the event loop winds down.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

bool ShellOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace quorvin::platform
