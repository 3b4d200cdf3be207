#include "app/Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIN_VERSION));
    quorvin::startProgram();
    return QApplication::exec();
}
