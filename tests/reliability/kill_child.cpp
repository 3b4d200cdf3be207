// A student who takes a test in a program that may be killed at any moment: the child of the
// kill test (tst_killrestart). "take" loads an eight-question test and answers every question;
// "resume" starts the program afresh and, when it offers a run cut off, takes it up and answers
// the rest. Every step is told on standard output as it is done. The answers depend only on the
// question's place and on the student's habit (the second argument; "take" picks with habit 1,
// "resume" with habit 2 unless told), so a record shows which child confirmed each answer. The
// drive c: and the program's data folder come from the environment (QUORVIN_DRIVE_C,
// XDG_DATA_HOME); KILL_SEED varies the pauses, so a kill lands at a different moment in each run.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Drives.h"
#include "support/Doubles.h"
#include "support/TestFiles.h"
#include "taking/RunJournalKeeper.h"
#include "taking/RunState.h"
#include "ui/AccessibleNames.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

#include <cstdio>
#include <random>

using namespace quorvin;

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Lets the program run for a while, as a student's thinking does.
void pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    while (clock.elapsed() < ms);
}

// The choice a student of this habit picks at asked position p: the first usable one from
// place (3p + habit) % 4.
QRadioButton *pickFor(app::QuorvinWindow &window, int position, int habit)
{
    const QList<QRadioButton *> options = window.Option1();
    for (int step = 0; step < 4; ++step) {
        QRadioButton *option = options.at((3 * position + habit + step) % 4);
        if (option->isEnabled())
            return option;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvin"));
    ui::installAccessibleNames();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int habit =
        argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : (mode == u"take" ? 1 : 2);
    std::mt19937 pauses(qEnvironmentVariableIntValue("KILL_SEED"));
    const auto somePause = [&pauses] { return int(pauses() % 12); };

    testing::installDoubles();
    QDir().mkpath(qEnvironmentVariable("QUORVIN_DRIVE_C")); // the drive, before the program
    auto *program = new Program();
    app::QuorvinWindow &window = *program->mainWindow();
    window.show();
    Ui::QuorvinWindow &ui = window.form();
    taking::RunState &run = window.state();

    if (mode == u"take") {
        const QString test = QStringLiteral("c:\\Test\\Tests\\Kill.csv");
        const QString host = platform::Drives::toHost(test);
        QDir().mkpath(QFileInfo(host).absolutePath());
        QFile file(host);
        if (!file.open(QIODevice::WriteOnly) ||
            !file.write(
                testing::testFileBytes(QStringLiteral("Kill"), testing::numberedQuestions(8))))
            return 2;
        file.close();
        ui.Text1->setText(QStringLiteral("Kim"));
        window.onTestFilePicked(test);
        if (!run.testLoaded)
            return 2;
        say(QStringLiteral("loaded"));
        pause(somePause());
        ui.StartNext->click();
        say(QStringLiteral("started"));
    } else if (mode == u"resume") {
        const auto &interrupted = window.journal().interrupted();
        if (!interrupted) {
            say(QStringLiteral("nothing"));
            delete program;
            return 0;
        }
        program->resumeInterrupted(interrupted->run);
        say(QStringLiteral("resumed"));
    } else {
        return 2;
    }

    while (run.phase != taking::RunPhase::Finished) {
        if (run.phase == taking::RunPhase::Asking) {
            const int position = run.CurrentIndex;
            say(QStringLiteral("asked %1").arg(position));
            pause(somePause());
            QRadioButton *option = pickFor(window, position, habit);
            if (!option)
                return 3;
            option->click();
            ui.SelectDone->click();
            say(QStringLiteral("confirmed %1").arg(position));
            pause(somePause());
        } else if (run.phase == taking::RunPhase::Answered) {
            ui.StartNext->click();
        } else {
            return 4; // a run neither asked nor finished: the step was not possible
        }
    }
    say(QStringLiteral("finished"));
    delete program;
    return 0;
}
