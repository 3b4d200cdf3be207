#include "app/CommandLine.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QImage>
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

    void helpNamesTheOptionsAndTheDrive()
    {
        const QString help = CommandLine::helpText();
        QVERIFY(help.contains(QStringLiteral("--screenshot")));
        QVERIFY(help.contains(QStringLiteral("--edit FILE")));
        QVERIFY(help.contains(QStringLiteral("QUORVIN_DRIVE_C")));
    }

    void screenshotWritesAPictureOfTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        const QStringList names = quorvin::app::pictureWindowNames();
        QCOMPARE(names, (QStringList{"Quorvin", "LoadTestFile", "TestCreator", "CombineTests",
                                     "About", "ResultsBrowser"}));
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
        QWidget *shown = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->objectName() == window && topLevel->isVisible())
                shown = topLevel;
        }
        QVERIFY(shown);
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), shown->size() * shown->devicePixelRatio());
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
