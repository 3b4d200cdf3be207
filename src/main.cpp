#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/Translations.h"
#include "ui/DesktopServices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // "--version" and "--help" need no window: they are answered before the window system is
    // touched, so they work without a display.
    if (const auto exitCode = quorvin::app::answerWithoutWindows(argc, argv))
        return *exitCode;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIN_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvin.Quorvin"));
    // The desktop's language, where the program has it; English otherwise.
    quorvin::app::installTranslations();
    quorvin::ui::useDesktopServices();
    quorvin::startProgram();
    return QApplication::exec();
}
