#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "support/ProgramFixture.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using quorvin::app::CommandLine;

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::newRow("nothing") << QStringList{"quorvin"} << int(CommandLine::Kind::Run);
        QTest::newRow("version") << QStringList{"quorvin", "--version"}
                                 << int(CommandLine::Kind::Version);
        QTest::newRow("help") << QStringList{"quorvin", "--help"} << int(CommandLine::Kind::Help);
        QTest::newRow("screenshot") << QStringList{"quorvin", "--screenshot", "a.png"}
                                    << int(CommandLine::Kind::Screenshot);
        QTest::newRow("screenshot without file")
            << QStringList{"quorvin", "--screenshot"} << int(CommandLine::Kind::Error);
        QTest::newRow("unknown") << QStringList{"quorvin", "--frobnicate"}
                                 << int(CommandLine::Kind::Error);
        QTest::newRow("stray file")
            << QStringList{"quorvin", "test.csv"} << int(CommandLine::Kind::Error);
        QTest::newRow("edit") << QStringList{"quorvin", "--edit", "/home/t/My Test.csv"}
                              << int(CommandLine::Kind::Edit);
        QTest::newRow("edit without file")
            << QStringList{"quorvin", "--edit"} << int(CommandLine::Kind::Error);
        QTest::newRow("edit two files")
            << QStringList{"quorvin", "--edit", "a.csv", "b.csv"} << int(CommandLine::Kind::Error);
        QTest::newRow("edit with a value")
            << QStringList{"quorvin", "--edit=a.csv"} << int(CommandLine::Kind::Error);
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QCOMPARE(int(CommandLine::parse(arguments).kind()), kind);
    }

    // Only the spellings the help shows, each option alone; what follows --screenshot is its
    // file and window whatever they look like.
    void takesOnlyTheShownForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("window");
        const int version = int(CommandLine::Kind::Version);
        const int help = int(CommandLine::Kind::Help);
        const int screenshot = int(CommandLine::Kind::Screenshot);
        const int error = int(CommandLine::Kind::Error);
        QTest::newRow("-v") << QStringList{"quorvin", "-v"} << version << ""
                            << "Quorvin";
        QTest::newRow("-h") << QStringList{"quorvin", "-h"} << help << ""
                            << "Quorvin";
        QTest::newRow("--v") << QStringList{"quorvin", "--v"} << error << ""
                             << "Quorvin";
        QTest::newRow("-version") << QStringList{"quorvin", "-version"} << error << ""
                                  << "Quorvin";
        QTest::newRow("-vh") << QStringList{"quorvin", "-vh"} << error << ""
                             << "Quorvin";
        QTest::newRow("version and more") << QStringList{"quorvin", "--version", "x"} << error << ""
                                          << "Quorvin";
        QTest::newRow("help after a file")
            << QStringList{"quorvin", "a.csv", "--help"} << error << ""
            << "Quorvin";
        QTest::newRow("screenshot with a value")
            << QStringList{"quorvin", "--screenshot=a.png"} << error << ""
            << "Quorvin";
        QTest::newRow("screenshot of a window")
            << QStringList{"quorvin", "--screenshot", "a.png", "About"} << screenshot << "a.png"
            << "About";
        QTest::newRow("screenshot to a dashed name")
            << QStringList{"quorvin", "--screenshot", "--version"} << screenshot << "--version"
            << "Quorvin";
        QTest::newRow("screenshot with too much")
            << QStringList{"quorvin", "--screenshot", "a.png", "About", "x"} << error << ""
            << "Quorvin";
    }

    void takesOnlyTheShownForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, window);
        const CommandLine command = CommandLine::parse(arguments);
        QCOMPARE(int(command.kind()), kind);
        QCOMPARE(command.screenshotFile(), file);
        QCOMPARE(command.screenshotWindow(), window);
    }

    // The file after --edit is taken as the shell gives it, a dash or a blank in it or not.
    void editTakesTheFileAsGiven()
    {
        for (const QString &file : {QStringLiteral("--version"), QStringLiteral("My Test.csv")}) {
            const CommandLine command = CommandLine::parse({"quorvin", "--edit", file});
            QCOMPARE(command.kind(), CommandLine::Kind::Edit);
            QCOMPARE(command.editFile(), file);
            QVERIFY(!command.finishesAtOnce());
        }
    }

    // --import, --export and --print: their operands as the help shows them, refused in any
    // other form.
    void parsesTheFileForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");   // import file or output file
        QTest::addColumn<QString>("detail"); // import name, or export format
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("versions");
        QTest::addColumn<qlonglong>("seed"); // -1: none given
        QTest::addColumn<bool>("key");
        const int import = int(CommandLine::Kind::Import);
        const int exportTest = int(CommandLine::Kind::Export);
        const int print = int(CommandLine::Kind::Print);
        const int error = int(CommandLine::Kind::Error);
        QTest::newRow("import") << QStringList{"quorvin", "--import", "q.gift"} << import
                                << "q.gift"
                                << ""
                                << "" << 1 << -1LL << true;
        QTest::newRow("import with a name")
            << QStringList{"quorvin", "--import", "q.gift", "--name", "Birds"} << import << "q.gift"
            << "Birds"
            << "" << 1 << -1LL << true;
        QTest::newRow("import of a dashed file")
            << QStringList{"quorvin", "--import", "--name"} << import << "--name"
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("import without a file") << QStringList{"quorvin", "--import"} << error << ""
                                               << ""
                                               << "" << 1 << -1LL << true;
        QTest::newRow("import with an empty name")
            << QStringList{"quorvin", "--import", "q.gift", "--name", ""} << error << "q.gift"
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("import with a name but no value")
            << QStringList{"quorvin", "--import", "q.gift", "--name"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("import of two files")
            << QStringList{"quorvin", "--import", "a.gift", "b.gift"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("import=") << QStringList{"quorvin", "--import=q.gift"} << error << ""
                                 << ""
                                 << "" << 1 << -1LL << true;
        QTest::newRow("export") << QStringList{"quorvin", "--export", "aiken", "t.csv", "o.txt"}
                                << exportTest << "o.txt"
                                << "aiken"
                                << "t.csv" << 1 << -1LL << true;
        QTest::newRow("export to an unknown format")
            << QStringList{"quorvin", "--export", "csv", "t.csv", "o.csv"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("export format in capitals")
            << QStringList{"quorvin", "--export", "GIFT", "t.csv", "o.gift"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("export without its file")
            << QStringList{"quorvin", "--export", "gift", "t.csv"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("export with too much")
            << QStringList{"quorvin", "--export", "gift", "t.csv", "o", "x"} << error << ""
            << ""
            << "" << 1 << -1LL << true;
        QTest::newRow("print") << QStringList{"quorvin", "--print", "t.csv", "o.pdf"} << print
                               << "o.pdf"
                               << ""
                               << "t.csv" << 1 << -1LL << true;
        QTest::newRow("print with every option")
            << QStringList{"quorvin", "--print", "t.csv",      "o.pdf", "--no-key",
                           "--seed",  "7",       "--versions", "3"}
            << print << "o.pdf"
            << ""
            << "t.csv" << 3 << 7LL << false;
        QTest::newRow("print without its file")
            << QStringList{"quorvin", "--print", "t.csv"} << error << ""
            << ""
            << "t.csv" << 1 << -1LL << true;
        QTest::newRow("print of no versions")
            << QStringList{"quorvin", "--print", "t.csv", "o.pdf", "--versions", "0"} << error
            << "o.pdf"
            << ""
            << "t.csv" << 0 << -1LL << true;
        QTest::newRow("print of 27 versions")
            << QStringList{"quorvin", "--print", "t.csv", "o.pdf", "--versions", "27"} << error
            << "o.pdf"
            << ""
            << "t.csv" << 27 << -1LL << true;
        QTest::newRow("print with versions twice")
            << QStringList{"quorvin",    "--print", "t.csv",      "o.pdf",
                           "--versions", "2",       "--versions", "3"}
            << error << "o.pdf"
            << ""
            << "t.csv" << 2 << -1LL << true;
        QTest::newRow("print with a seed that is no number")
            << QStringList{"quorvin", "--print", "t.csv", "o.pdf", "--seed", "x"} << error
            << "o.pdf"
            << ""
            << "t.csv" << 1 << -1LL << true;
        QTest::newRow("print with a seed and no value")
            << QStringList{"quorvin", "--print", "t.csv", "o.pdf", "--seed"} << error << "o.pdf"
            << ""
            << "t.csv" << 1 << -1LL << true;
        QTest::newRow("print with an unknown option")
            << QStringList{"quorvin", "--print", "t.csv", "o.pdf", "--colour"} << error << "o.pdf"
            << ""
            << "t.csv" << 1 << -1LL << true;
    }

    void parsesTheFileForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, detail);
        QFETCH(QString, test);
        QFETCH(int, versions);
        QFETCH(qlonglong, seed);
        QFETCH(bool, key);
        const CommandLine command = CommandLine::parse(arguments);
        QCOMPARE(int(command.kind()), kind);
        if (command.kind() == CommandLine::Kind::Error) {
            QVERIFY(!command.error().isEmpty());
            return;
        }
        QVERIFY(command.worksOnFiles());
        if (command.kind() == CommandLine::Kind::Import) {
            QCOMPARE(command.importFile(), file);
            QCOMPARE(command.importName(), detail);
            return;
        }
        QCOMPARE(command.outputFile(), file);
        QCOMPARE(command.testFile(), test);
        if (command.kind() == CommandLine::Kind::Export) {
            QCOMPARE(command.exportFormat(), detail);
            return;
        }
        QCOMPARE(command.versions(), versions);
        QCOMPARE(command.seed().has_value(), seed >= 0);
        if (seed >= 0)
            QCOMPARE(qlonglong(*command.seed()), seed);
        QCOMPARE(command.includeKey(), key);
    }

    // --columns and --header after the file, in any order with --name; each once.
    void parsesTheImportColumns_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("roles"); // empty: none given; "error": refused
        QTest::addColumn<int>("header");

        const int autoHeader = int(quorvin::exchange::HeaderRow::Auto);
        QTest::newRow("roles and header")
            << QStringList{"b.csv", "--columns", "question,choice,choice,key", "--header", "yes"}
            << "question,choice,choice,key" << int(quorvin::exchange::HeaderRow::Yes);
        QTest::newRow("header before the name")
            << QStringList{"b.csv", "--header", "no", "--name", "Bank"} << ""
            << int(quorvin::exchange::HeaderRow::No);
        QTest::newRow("roles of any case, blanks around")
            << QStringList{"b.csv", "--columns", "Question, Answer ,wrong,IGNORE"}
            << "question,answer,wrong,ignore" << autoHeader;
        QTest::newRow("an unknown role")
            << QStringList{"b.csv", "--columns", "question,right"} << "error" << autoHeader;
        QTest::newRow("an empty role")
            << QStringList{"b.csv", "--columns", "question,,answer"} << "error" << autoHeader;
        QTest::newRow("an unknown header")
            << QStringList{"b.csv", "--header", "maybe"} << "error" << autoHeader;
        QTest::newRow("columns twice")
            << QStringList{"b.csv", "--columns", "question,answer", "--columns", "question,answer"}
            << "error" << autoHeader;
        QTest::newRow("header without its value")
            << QStringList{"b.csv", "--header"} << "error" << autoHeader;
    }
    void parsesTheImportColumns()
    {
        QFETCH(QStringList, operands);
        QFETCH(QString, roles);
        QFETCH(int, header);

        const CommandLine command =
            CommandLine::parse(QStringList{"quorvin", "--import"} + operands);
        if (roles == u"error") {
            QCOMPARE(command.kind(), CommandLine::Kind::Error);
            QVERIFY(!command.error().isEmpty());
            return;
        }
        QCOMPARE(command.kind(), CommandLine::Kind::Import);
        QCOMPARE(command.importFile(), QStringLiteral("b.csv"));
        QStringList names;
        for (const quorvin::exchange::ColumnRole role : command.importColumns().roles)
            names << quorvin::exchange::columnRoleName(role);
        QCOMPARE(names.join(u','), roles);
        QCOMPARE(int(command.importColumns().header), header);
    }

    void helpNamesTheOptionsAndTheDrive()
    {
        const QString help = CommandLine::helpText();
        QVERIFY(help.contains(QStringLiteral("--screenshot")));
        QVERIFY(help.contains(QStringLiteral("--edit FILE")));
        for (const char *option :
             {"--import FILE [--name NAME]", "--columns ROLES", "--header yes|no|auto",
              "--export FORMAT TEST OUT", "--print TEST OUT.pdf", "--versions N", "--seed S",
              "--no-key", "gift, aiken", "moodlexml or tsv"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY(help.contains(QStringLiteral("QUORVIN_DRIVE_C")));
    }

    // Every option's description, and every line that goes on with one, starts in one column.
    void helpDescriptionsStartInOneColumn()
    {
        const QStringList lines = CommandLine::helpText().split(QLatin1Char('\n'));
        const qsizetype options = lines.indexOf(QStringLiteral("  --edit FILE                 "
                                                               "start with the test editor open "
                                                               "on the test FILE"));
        QVERIFY(options > 0);
        static const QRegularExpression entry(QStringLiteral("^  (\\S+( \\S+)*)(  +)(\\S.*)?$"));
        int checked = 0;
        for (qsizetype i = options; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
            const QString &line = lines.at(i);
            const qsizetype column = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
            if (column > 2) {
                QCOMPARE(column, 30); // a line going on with a description
            } else {
                const auto match = entry.match(line);
                if (match.hasMatch() && match.capturedLength(4) > 0)
                    QCOMPARE(match.capturedStart(4), 30);
                else
                    QVERIFY2(line.size() <= 30 || !line.contains(QStringLiteral("  ")),
                             qPrintable(line)); // an option alone, its description below
            }
            ++checked;
        }
        QVERIFY(checked >= 10);
    }

    void screenshotWritesAPictureOfTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        const QStringList names = quorvin::app::pictureWindowNames();
        QCOMPARE(names, (QStringList{"Quorvin", "LoadTestFile", "TestCreator", "CombineTests",
                                     "About", "ResultsBrowser", "ResumeTest", "TestEditor",
                                     "ImportQuestions", "QuorvinLongQuestion", "QuorvinExam"}));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // The picture is the whole shown window that carries that name.
    void screenshotWritesAPictureOfTheWindow()
    {
        QFETCH(QString, window);
        quorvin::testing::ProgramFixture fixture;
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("window.png"));
        QString error;
        QVERIFY2(quorvin::app::saveWindowPicture(window, file, &error), qPrintable(error));
        // The main window asking a long question, or in an exam, is the main window.
        const QString objectName =
            window.startsWith(QStringLiteral("Quorvin")) ? QStringLiteral("Quorvin") : window;
        QWidget *shown = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->objectName() == objectName && topLevel->isVisible())
                shown = topLevel;
        }
        QVERIFY(shown);
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), shown->size() * shown->devicePixelRatio());
    }

    // The picture of an imported question: asked, without a lead-in, shown from its start.
    void screenshotShowsALongImportedQuestion()
    {
        quorvin::testing::ProgramFixture fixture;
        QTemporaryDir out;
        QString error;
        QVERIFY2(quorvin::app::saveWindowPicture(QStringLiteral("QuorvinLongQuestion"),
                                                 out.filePath(QStringLiteral("long.png")), &error),
                 qPrintable(error));
        auto &form = quorvin::Program::instance()->mainWindow()->form();
        QCOMPARE(form.QuestionNumber->text(), QStringLiteral("1"));
        QVERIFY(form.Text4->text().isEmpty());
        QVERIFY(form.Text3->text().size() >= 300);
        QVERIFY(!fixture.exists(QStringLiteral("c:\\Test\\Tests\\Water cycle.csv")));
    }

    // A picture of a test being taken keeps its run journal apart: the user's journal is
    // neither read (an unreadable one would be moved aside) nor replaced, and none is added.
    void screenshotLeavesTheUsersRunJournalAlone()
    {
        quorvin::testing::ProgramFixture fixture;
        const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(data.mkpath(QStringLiteral(".")));
        const QByteArray users("not a journal of this program\n");
        QFile journal(data.filePath(QStringLiteral("run-journal")));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(users);
        journal.close();

        QTemporaryDir out;
        QString error;
        QVERIFY2(quorvin::app::saveWindowPicture(QStringLiteral("QuorvinExam"),
                                                 out.filePath(QStringLiteral("exam.png")), &error),
                 qPrintable(error));
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QCOMPARE(journal.readAll(), users);
        QCOMPARE(data.entryList(QDir::Files), QStringList{QStringLiteral("run-journal")});
    }

    void screenshotOfAnUnknownWindowFails()
    {
        quorvin::testing::ProgramFixture fixture;
        QTemporaryDir out;
        QString error;
        QVERIFY(!quorvin::app::saveWindowPicture(QStringLiteral("Nothing"), out.filePath("x.png"),
                                                 &error));
        QVERIFY(error.contains(QStringLiteral("Nothing")));
        QVERIFY(!QFile::exists(out.filePath("x.png")));
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
