#include "ui/DesktopServices.h"

#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QWidget>

namespace quorvin::ui {

void DesktopBeeper::beep()
{
    QApplication::beep();
}

void DesktopProgramEnd::endProgram()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

bool DesktopShell::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void useDesktopServices()
{
    platform::Services &services = platform::services();
    services.beeper = std::make_unique<DesktopBeeper>();
    services.programEnd = std::make_unique<DesktopProgramEnd>();
    services.shell = std::make_unique<DesktopShell>();
}

} // namespace quorvin::ui
