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
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QCOMPARE(int(CommandLine::parse(arguments).kind()), kind);
    }

    void helpNamesTheOptionsAndTheDrive()
    {
        const QString help = CommandLine::helpText();
        QVERIFY(help.contains(QStringLiteral("--screenshot")));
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
