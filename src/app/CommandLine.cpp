#include "app/CommandLine.h"

#include "app/AboutWindow.h"
#include "app/ExportTest.h"
#include "app/HelpPage.h"
#include "app/ImportArguments.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "app/Translations.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "editing/TestEditor.h"
#include "exchange/ExportFormats.h"
#include "exchange/ImportedContent.h"
#include "importing/ImportQuestionsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/FolderTree.h"
#include "platform/HostPaths.h"
#include "platform/RandomSource.h"
#include "printing/TestPaper.h"
#include "progress/ResultsBrowser.h"
#include "progress/ResumeTest.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QTemporaryDir>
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

// Writes the test into `folder`, outside the program's tree, so a picture leaves nothing behind
// among the tests; the main window then asks its first question of Ann.
QuorvinWindow *startAsAnn(Program *program, const QTemporaryDir &folder,
                          const testfiles::TestContent &test)
{
    const QString drivePath =
        platform::drivePathOfHost(folder.filePath(test.name + QStringLiteral(".csv")));
    auto *window = program->mainWindow();
    if (!drivePath.isEmpty() && testfiles::writeTestContent(drivePath, test)) {
        window->form().Text1->setText(QStringLiteral("Ann"));
        window->onTestFilePicked(drivePath);
        window->form().StartNext->click();
    }
    return window;
}

// The main window asking the first question of an imported test: no lead-in, and the
// question's 300 characters in its varying part.
QWidget *mainWindowAskingALongQuestion(Program *program)
{
    static QTemporaryDir folder;
    testfiles::TestContent test;
    test.name = QStringLiteral("Water cycle");
    test.questions = {
        {QString(),
         QStringLiteral("Water evaporates from the sea and from lakes, rises as vapour, cools high "
                        "above the ground and condenses into the droplets and ice crystals that "
                        "make up clouds. When the droplets grow too heavy to stay in the air, they "
                        "come back down. What is the name of the step in which water falls from "
                        "clouds as rain, snow or hail?"),
         QStringLiteral("Precipitation"),
         {}},
        {QString(),
         QStringLiteral("Which step turns liquid water into vapour?"),
         QStringLiteral("Evaporation"),
         {}},
        {QString(),
         QStringLiteral("Which step turns vapour into droplets?"),
         QStringLiteral("Condensation"),
         {}},
        {QString(),
         QStringLiteral("How do plants give water off to the air?"),
         QStringLiteral("Transpiration"),
         {}},
        {QString(),
         QStringLiteral("What is water soaking into the ground called?"),
         QStringLiteral("Infiltration"),
         {}},
        {QString(),
         QStringLiteral("What is water flowing over the ground called?"),
         QStringLiteral("Runoff"),
         {}},
    };
    return startAsAnn(program, folder, test);
}

// The main window in an exam: a test of eight capitals that asks six of them in 20 minutes and
// keeps its marks for the end, its first question answered.
QWidget *mainWindowTakingAnExam(Program *program)
{
    static QTemporaryDir folder;
    testfiles::TestContent test;
    test.name = QStringLiteral("Capitals exam");
    const QList<std::pair<const char *, const char *>> capitals = {
        {"Austria", "Vienna"}, {"Belgium", "Brussels"}, {"France", "Paris"},  {"Germany", "Berlin"},
        {"Italy", "Rome"},     {"Norway", "Oslo"},      {"Poland", "Warsaw"}, {"Spain", "Madrid"}};
    for (const auto &[country, capital] : capitals)
        test.questions.append({QStringLiteral("The capital of "),
                               QString::fromLatin1(country),
                               QString::fromLatin1(capital),
                               {}});
    test.exam = {20, 6, true};
    QuorvinWindow *window = startAsAnn(program, folder, test);
    if (window->state().phase == taking::RunPhase::Asking) {
        window->form().Option1_1->click();
        window->form().SelectDone->click();
    }
    return window;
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
        {"ResumeTest", [](Program *program) -> QWidget * { return program->showResumeTest(); }},
        // The editor as it shows a test: one of the sample tests the start-up puts in place.
        {"TestEditor",
         [](Program *program) -> QWidget * {
             return program->showTestEditor(platform::FolderTree::testsFolder() +
                                            QStringLiteral("\\Capitals of Europe.csv"));
         }},
        {"ImportQuestions",
         [](Program *program) -> QWidget * { return program->showImportQuestions(); }},
        {"QuorvinLongQuestion", mainWindowAskingALongQuestion},
        {"QuorvinExam", mainWindowTakingAnExam},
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
    const QCommandLineOption import(QStringLiteral("import"));
    const QCommandLineOption exportTest(QStringLiteral("export"));
    const QCommandLineOption print(QStringLiteral("print"));
    const QCommandLineOption analyse(QStringLiteral("analyse"));
    parser.addOptions({version, help, screenshot, edit, import, exportTest, print, analyse});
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
    } else if (option && parser.isSet(import)) {
        command.m_kind = command.parseImport(operands) ? Kind::Import : Kind::Error;
    } else if (option && parser.isSet(exportTest)) {
        command.m_kind = command.parseExport(operands) ? Kind::Export : Kind::Error;
    } else if (option && parser.isSet(print)) {
        command.m_kind = command.parsePrint(operands) ? Kind::Print : Kind::Error;
    } else if (option && parser.isSet(analyse)) {
        command.m_kind = parseAnalyse(operands, command.m_analyse, command.m_error) ? Kind::Analyse
                                                                                    : Kind::Error;
    } else {
        command.m_kind = Kind::Error;
        if (first == QLatin1String("--screenshot"))
            command.m_error = QCoreApplication::translate(
                "quorvin::app::CommandLine",
                "--screenshot needs a file name (and may take a window name)");
        else if (first == QLatin1String("--edit"))
            command.m_error = QCoreApplication::translate("quorvin::app::CommandLine",
                                                          "--edit needs one test file");
        else
            command.m_error =
                QCoreApplication::translate("quorvin::app::CommandLine", "unknown argument: %1")
                    .arg(args.join(QLatin1Char(' ')));
    }
    return command;
}

bool CommandLine::parseImport(const QStringList &operands)
{
    const std::optional<ImportArguments> arguments = parseImportArguments(operands, &m_error);
    if (!arguments)
        return false;
    m_file = arguments->file;
    m_name = arguments->name;
    m_columns = arguments->columns;
    return true;
}

bool CommandLine::parseExport(const QStringList &operands)
{
    if (operands.size() != 3 || operands.at(1).isEmpty() || operands.at(2).isEmpty()) {
        m_error = QCoreApplication::translate(
            "quorvin::app::CommandLine", "--export needs a format, a test and a file to write");
        return false;
    }
    if (!exchange::exportFormatNamed(operands.at(0))) {
        m_error =
            QCoreApplication::translate("quorvin::app::CommandLine",
                                        "unknown export format: %1 (known: %2)")
                .arg(operands.at(0), exchange::exportFormatNames().join(QStringLiteral(", ")));
        return false;
    }
    m_format = operands.at(0);
    m_test = operands.at(1);
    m_file = operands.at(2);
    return true;
}

bool CommandLine::parsePrint(const QStringList &operands)
{
    const QString usage = QCoreApplication::translate(
        "quorvin::app::CommandLine",
        "--print needs a test and a PDF file (and may take --versions N, "
        "--seed S, --no-key)");
    if (operands.size() < 2 || operands.at(0).isEmpty() || operands.at(1).isEmpty()) {
        m_error = usage;
        return false;
    }
    m_test = operands.at(0);
    m_file = operands.at(1);
    bool versionsGiven = false;
    bool keyGiven = false;
    for (qsizetype i = 2; i < operands.size(); ++i) {
        const QString &word = operands.at(i);
        bool ok = false;
        if (word == QLatin1String("--no-key") && !keyGiven) {
            keyGiven = true;
            m_includeKey = false;
        } else if (word == QLatin1String("--versions") && !versionsGiven &&
                   i + 1 < operands.size()) {
            versionsGiven = true;
            m_versions = operands.at(++i).toInt(&ok);
            if (!ok || m_versions < 1 || m_versions > printing::MaxVersions) {
                m_error = QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "--versions takes a number from 1 to %1")
                              .arg(printing::MaxVersions);
                return false;
            }
        } else if (word == QLatin1String("--seed") && !m_seed && i + 1 < operands.size()) {
            const quint64 seed = operands.at(++i).toULongLong(&ok);
            if (!ok) {
                m_error = QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "--seed takes a whole number");
                return false;
            }
            m_seed = seed;
        } else {
            m_error = usage;
            return false;
        }
    }
    return true;
}

namespace {

// A test named on the command line, read with its given wrong answers.
std::optional<testfiles::TestContent> readTestArgument(const QString &file)
{
    const QString drivePath = platform::drivePathOfHost(file);
    if (drivePath.isEmpty()) {
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "quorvin: %1: no drive holds this file")
                              .arg(file));
        return std::nullopt;
    }
    QString errorText;
    auto test = testfiles::readWholeTest(drivePath, &errorText);
    if (!test)
        printLine(stderr, QStringLiteral("quorvin: %1: %2").arg(file, errorText));
    return test;
}

int runImport(const QString &file, const QString &name, const exchange::ColumnChoice &columns)
{
    const exchange::ImportedTest imported = exchange::importQuestionsFromFile(file, columns);
    if (!imported.error.isEmpty()) {
        // How the columns that failed were taken, in English as the report of an import is;
        // then the error, to the user in the user's language.
        for (const QString &note : imported.notes)
            printLine(stderr, QStringLiteral("%1: %2").arg(file, note));
        printLine(stderr,
                  QStringLiteral("quorvin: %1: %2").arg(file, imported.errorText.translated()));
        return 1;
    }
    // What was left out, the report and the result line stay English: scripts read them.
    for (const QString &line : leftOutLines(file, imported))
        printLine(stderr, line);
    for (const QString &line : importReport(file, imported))
        printLine(stderr, line);
    if (imported.questions.isEmpty()) {
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "quorvin: %1: no question to import")
                              .arg(file));
        return 1;
    }
    const QString givenName = name.isEmpty() ? exchange::proposedTestName(imported, file) : name;
    using Outcome = exchange::ImportWrite::Outcome;
    const exchange::ImportWrite written = exchange::writeImportedTest(imported, givenName);
    const QString &path = written.path;
    switch (written.outcome) {
    case Outcome::Written:
        break;
    case Outcome::NoName:
        printLine(stderr,
                  QCoreApplication::translate("quorvin::app::CommandLine",
                                              "quorvin: the test's name is empty once cleaned"));
        return 1;
    case Outcome::FolderNotMade:
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "quorvin: could not make %1")
                              .arg(platform::FolderTree::newTestFolder()));
        return 1;
    case Outcome::Kept: // a free name is taken: nothing is kept
    case Outcome::NotWritten:
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "quorvin: %1 not written: %2")
                              .arg(path, written.error));
        return 1;
    }
    const auto count = imported.questions.size();
    if (count < exchange::QuestionsToTake)
        printLine(stderr, QCoreApplication::translate(
                              "quorvin::app::CommandLine",
                              "quorvin: note: a test needs at least %1 questions to "
                              "be taken")
                              .arg(exchange::QuestionsToTake));
    printLine(stdout,
              QStringLiteral("%1: %2 %3")
                  .arg(path)
                  .arg(count)
                  .arg(count == 1 ? QStringLiteral("question") : QStringLiteral("questions")));
    return 0;
}

bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        printLine(stderr, QStringLiteral("quorvin: %1: %2").arg(file, out.errorString()));
        return false;
    }
    return true;
}

int runExport(const QString &formatName, const QString &testFile, const QString &outFile)
{
    const auto test = readTestArgument(testFile);
    if (!test)
        return 1;
    const exchange::ExportFormat format = *exchange::exportFormatNamed(formatName);
    platform::RandomSource random;
    random.seedFromClock();
    const exchange::ExportedTest exported = exchange::exportTest(*test, format, random);
    for (const qsizetype number : exported.leftOut)
        printLine(stderr, QCoreApplication::translate(
                              "quorvin::app::CommandLine",
                              "quorvin: question %1 left out: no wrong choice for it")
                              .arg(number));
    return writeBytes(outFile, exported.bytes) ? 0 : 1;
}

int runPrint(const CommandLine &command)
{
    const auto test = readTestArgument(command.testFile());
    if (!test)
        return 1;
    printing::PaperOptions options;
    options.versions = command.versions();
    options.includeKey = command.includeKey();
    options.seed = command.seed().value_or(quint64(QDateTime::currentMSecsSinceEpoch()));
    QString errorText;
    if (!printing::writeTestPaperPdf(printing::makeTestPaper(*test, options), command.outputFile(),
                                     &errorText)) {
        printLine(stderr, QStringLiteral("quorvin: %1").arg(errorText));
        return 1;
    }
    return 0;
}

} // namespace

int CommandLine::runOnFiles() const
{
    switch (m_kind) {
    case Kind::Import:
        return runImport(m_file, m_name, m_columns);
    case Kind::Export:
        return runExport(m_format, m_test, m_file);
    case Kind::Print:
        return runPrint(*this);
    case Kind::Analyse:
        return runAnalyse(m_analyse);
    default:
        return 1;
    }
}

QString CommandLine::helpText()
{
    QString text =
        QCoreApplication::translate(
            "quorvin::app::CommandLine",
            "Usage: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --import FILE [--name "
            "NAME] [--columns ROLES] [--header yes|no|auto] | --export FORMAT TEST OUT | --print "
            "TEST OUT.pdf [--versions N] [--seed S] [--no-key] | --analyse NAME OUT.csv "
            "[--all-attempts] [--folder DIR]... | --version | --help]\n"
            "\n"
            "Quorvin: practise with multiple-choice tests, make tests and combine them.\n"
            "\n"
            "  --edit FILE                 start with the test editor open on the test FILE\n"
            "  --screenshot FILE [WINDOW]  save a picture of a window in its opening state as a "
            "PNG\n"
            "                              file and exit (WINDOW: %1;\n"
            "                              Quorvin, the main window, when left out)\n"
            "  --import FILE [--name NAME]\n"
            "                              make a test in c:\\Test\\Tests\\NewTest of the "
            "questions\n"
            "                              of a GIFT, Aiken, Moodle XML, kvtml or delimited text\n"
            "                              file (a number is added to a name that is taken);\n"
            "                              print what is left out, then the test written;\n"
            "                              for delimited text, after it:\n"
            "                              --columns ROLES  what each column holds, e.g.\n"
            "                              question,choice,choice,choice,key (roles: question,\n"
            "                              stationary, answer, wrong, choice, key, ignore)\n"
            "                              --header yes|no|auto  whether row 1 names the columns\n"
            "  --export FORMAT TEST OUT    write a test for another program; FORMAT: gift, aiken,\n"
            "                              moodlexml or tsv\n"
            "  --print TEST OUT.pdf        write a test paper as a PDF file; after it:\n"
            "                              --versions N  N versions, 1 to 26 (default 1)\n"
            "                              --seed S      the same seed gives the same paper\n"
            "                              --no-key      leave the answer keys out\n"
            "  --analyse NAME OUT.csv      write the item analysis of the test NAME (as its\n"
            "                              records name it) from the records under c:\\Test and\n"
            "                              the results window's added folders; after it:\n"
            "                              --all-attempts  count every attempt, not only\n"
            "                              each student's first\n"
            "                              --folder DIR    read DIR's records too (this run "
            "only)\n"
            "                              exits 1 when no finished record of the test is "
            "found\n"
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
        text += QCoreApplication::translate("quorvin::app::CommandLine", "\nHelp page: %1\n")
                    .arg(helpPage);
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
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "Try 'quorvin --help'."));
        quitSoon(2);
        return;
    case Kind::Import:
    case Kind::Export:
    case Kind::Print:
    case Kind::Analyse:
        quitSoon(runOnFiles());
        return;
    case Kind::Screenshot:
        QMetaObject::invokeMethod(
            qApp,
            [file = m_file, window = m_window] {
                QString errorText;
                if (saveWindowPicture(window, file, &errorText)) {
                    printLine(stdout, QCoreApplication::translate("quorvin::app::CommandLine",
                                                                  "Saved a picture of %1 in %2")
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
    if (command.kind() == CommandLine::Kind::Print) {
        // A paper is drawn, never shown: with no display to reach, the offscreen platform.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
        installTranslations();
        return command.runOnFiles();
    }
    if (command.worksOnFiles()) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
        installTranslations();
        return command.runOnFiles();
    }
    if (command.kind() == CommandLine::Kind::Error) {
        // A command line not understood needs no window either; the core application is there
        // for the language of the message.
        QCoreApplication core(argc, argv);
        installTranslations();
        // Read again now that the messages can be put in the desktop's language.
        const QString error = CommandLine::parse(arguments).error();
        printLine(stderr, QStringLiteral("quorvin: %1").arg(error));
        printLine(stderr, QCoreApplication::translate("quorvin::app::CommandLine",
                                                      "Try 'quorvin --help'."));
        return 2;
    }
    if (command.kind() != CommandLine::Kind::Version && command.kind() != CommandLine::Kind::Help)
        return std::nullopt;
    // A core application only: the program's folder and data folder, no window system.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVIN_VERSION));
    installTranslations();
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

QWidget *pictureWindow(Program *program, const QString &windowName)
{
    for (const PictureWindow &known : pictureWindows()) {
        if (windowName == QLatin1String(known.name))
            return known.of(program);
    }
    return nullptr;
}

bool saveWindowPicture(const QString &windowName, const QString &file, QString *errorText)
{
    // An unknown name starts nothing, so it leaves no folder behind.
    if (!pictureWindowNames().contains(windowName)) {
        *errorText = QCoreApplication::translate("quorvin::app::CommandLine",
                                                 "no window named %1 (known: %2)")
                         .arg(windowName, pictureWindowNames().join(QStringLiteral(", ")));
        return false;
    }
    stopProgram();
    // The picture's program keeps its run journal in a folder of its own (the journal takes
    // its folder when the program is made): a picture neither takes up nor drops the user's
    // interrupted test, nor leaves one of its own behind.
    static QTemporaryDir journalFolder;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(journalFolder.path()));
    auto *program = new Program();
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    QWidget *window = pictureWindow(program, windowName);
    window->show();
    QCoreApplication::processEvents();
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(file, "PNG")) {
        *errorText = QCoreApplication::translate("quorvin::app::CommandLine", "could not write %1")
                         .arg(file);
        return false;
    }
    return true;
}

} // namespace quorvin::app
