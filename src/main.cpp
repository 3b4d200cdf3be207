#include "app/Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIN_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvin.Quorvin"));
    quorvin::startProgram();
    return QApplication::exec();
}
