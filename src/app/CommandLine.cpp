#include "app/CommandLine.h"

#include "app/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "progress/ResultsBrowser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace quorvin::app {
namespace {

void quitSoon(int code)
{
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void printLine(std::FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
    std::fflush(stream);
}

// The windows a picture can be taken of, by the name the program gives them.
struct PictureWindow
{
    const char *name;
    QWidget *(*of)(Program *);
};

const QList<PictureWindow> &pictureWindows()
{
    static const QList<PictureWindow> windows = {
        {"Quorvin", [](Program *program) -> QWidget * { return program->mainWindow(); }},
        {"LoadTestFile",
         [](Program *program) -> QWidget * {
             program->showLoadTestFile();
             return program->loadTestFile();
         }},
        {"TestCreator",
         [](Program *program) -> QWidget * {
             program->showTestCreator();
             return program->testCreator();
         }},
        {"CombineTests",
         [](Program *program) -> QWidget * {
             program->showCombineTests();
             return program->combineTests();
         }},
        {"About", [](Program *program) -> QWidget * { return program->about(); }},
        {"ResultsBrowser",
         [](Program *program) -> QWidget * {
             progress::ResultsBrowser *browser = program->showResultsBrowser();
             browser->waitUntilRead();
             return browser;
         }},
    };
    return windows;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine command;
    const QStringList args = arguments.mid(1);
    if (args.isEmpty())
        return command;

    // The first argument names what to do; whatever follows it is that option's operands,
    // taken as they come (a file name may well start with a dash).
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption screenshot(QStringLiteral("screenshot"));
    const QCommandLineOption edit(QStringLiteral("edit"));
    parser.addOptions({version, help, screenshot, edit});
    const QString &first = args.first();
    const QStringList operands = args.mid(1);
    const bool parsed = parser.parse({arguments.first(), first});
    const QStringList named = parser.optionNames();
    // One option, spelt as the help shows it: a long name after "--", a letter after "-".
    const bool option = parsed && named.size() == 1 && parser.positionalArguments().isEmpty() &&
                        first.startsWith(QLatin1String("--")) == (named.first().size() > 1);

    if (option && parser.isSet(version) && operands.isEmpty()) {
        command.m_kind = Kind::Version;
    } else if (option && parser.isSet(help) && operands.isEmpty()) {
        command.m_kind = Kind::Help;
    } else if (option && parser.isSet(screenshot) &&
               (operands.size() == 1 || operands.size() == 2)) {
        command.m_kind = Kind::Screenshot;
        command.m_file = operands.at(0);
        if (operands.size() == 2)
            command.m_window = operands.at(1);
    } else if (option && parser.isSet(edit) && operands.size() == 1) {
        command.m_kind = Kind::Edit;
        command.m_file = operands.at(0);
    } else {
        command.m_kind = Kind::Error;
        if (first == QLatin1String("--screenshot"))
            command.m_error =
                QStringLiteral("--screenshot needs a file name (and may take a window name)");
        else if (first == QLatin1String("--edit"))
            command.m_error = QStringLiteral("--edit needs one test file");
        else
            command.m_error =
                QStringLiteral("unknown argument: %1").arg(args.join(QLatin1Char(' ')));
    }
    return command;
}

QString CommandLine::helpText()
{
    QString text =
        QStringLiteral(
            "Usage: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --version | --help]\n"
            "\n"
            "Quorvin: practise with multiple-choice tests, make tests and combine them.\n"
            "\n"
            "  --edit FILE                 start with the test editor open on the test FILE\n"
            "  --screenshot FILE [WINDOW]  save a picture of a window in its opening state as a "
            "PNG\n"
            "                              file and exit (WINDOW: %1;\n"
            "                              Quorvin, the main window, when left out)\n"
            "  --version                   print the version and exit\n"
            "  --help                      print this help and exit\n"
            "\n"
            "Environment:\n"
            "  QUORVIN_DRIVE_C   the folder that stands for drive c: (default: your home folder);\n"
            "                    tests live in its Test\\Tests folder\n")
            .arg(pictureWindowNames().join(QStringLiteral(", ")));
    // The installed page; where the program runs from its build, the copy it keeps.
    const QString helpPage = HelpPage::url().toLocalFile();
    if (!helpPage.isEmpty())
        text += QStringLiteral("\nHelp page: %1\n").arg(helpPage);
    return text;
}

void CommandLine::runAndQuit() const
{
    switch (m_kind) {
    case Kind::Run:
    case Kind::Edit:
        return;
    case Kind::Version:
        printLine(stdout, QStringLiteral("quorvin %1").arg(QStringLiteral(QUORVIN_VERSION)));
        quitSoon(0);
        return;
    case Kind::Help:
        std::fputs(qPrintable(helpText()), stdout);
        quitSoon(0);
        return;
    case Kind::Error:
        printLine(stderr, QStringLiteral("quorvin: %1").arg(m_error));
        printLine(stderr, QStringLiteral("Try 'quorvin --help'."));
        quitSoon(2);
        return;
    case Kind::Screenshot:
        QMetaObject::invokeMethod(
            qApp,
            [file = m_file, window = m_window] {
                QString errorText;
                if (saveWindowPicture(window, file, &errorText)) {
                    printLine(stdout, QStringLiteral("Saved a picture of %1 in %2")
                                          .arg(window, QFileInfo(file).absoluteFilePath()));
                    QCoreApplication::exit(0);
                } else {
                    printLine(stderr, QStringLiteral("quorvin: %1").arg(errorText));
                    QCoreApplication::exit(1);
                }
                stopProgram();
            },
            Qt::QueuedConnection);
        return;
    }
}

std::optional<int> answerWithoutWindows(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    if (command.kind() != CommandLine::Kind::Version && command.kind() != CommandLine::Kind::Help)
        return std::nullopt;
    // A core application only: the program's folder and data folder, no window system.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVIN_VERSION));
    if (command.kind() == CommandLine::Kind::Version)
        printLine(stdout, QStringLiteral("quorvin %1").arg(QStringLiteral(QUORVIN_VERSION)));
    else
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
    std::fflush(stdout);
    return 0;
}

QStringList pictureWindowNames()
{
    QStringList names;
    for (const PictureWindow &window : pictureWindows())
        names << QLatin1String(window.name);
    return names;
}

bool saveWindowPicture(const QString &windowName, const QString &file, QString *errorText)
{
    const PictureWindow *named = nullptr;
    for (const PictureWindow &known : pictureWindows()) {
        if (windowName == QLatin1String(known.name))
            named = &known;
    }
    // An unknown name starts nothing, so it leaves no folder behind.
    if (!named) {
        *errorText = QStringLiteral("no window named %1 (known: %2)")
                         .arg(windowName, pictureWindowNames().join(QStringLiteral(", ")));
        return false;
    }
    stopProgram();
    auto *program = new Program();
    QWidget *window = named->of(program);
    window->show();
    QCoreApplication::processEvents();
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(file, "PNG")) {
        *errorText = QStringLiteral("could not write %1").arg(file);
        return false;
    }
    return true;
}

} // namespace quorvin::app
