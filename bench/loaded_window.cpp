#include "BenchFiles.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QPixmap>

// The main window as a student sees it with the largest test the program takes: 498
// questions loaded, the run started and its first question drawn into a picture. Its peak
// memory is set against the bare window's.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    quorvin::bench::BenchDrive drive;
    drive.writeTest(QStringLiteral("Largest"), 498);
    quorvin::Program *program = quorvin::bench::newProgram();
    quorvin::app::QuorvinWindow *window = program->mainWindow();
    window->form().Text1->setText(QStringLiteral("Ann Lee"));
    window->LoadTest(QStringLiteral("c:\\Test\\Tests\\Largest.csv"));
    window->form().StartNext->click();
    window->show();
    QApplication::processEvents();
    const bool drawn = window->state().LastIndex == 497 &&
                       window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    delete program;
    return drawn ? 0 : 1;
}
