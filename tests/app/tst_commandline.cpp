#include "app/CommandLine.h"
#include "support/ProgramFixture.h"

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

    void screenshotWritesAPictureOfTheMainWindow()
    {
        quorvin::testing::ProgramFixture fixture;
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("main.png"));
        QString error;
        QVERIFY2(quorvin::app::saveWindowPicture(QStringLiteral("Quorvin"), file, &error),
                 qPrintable(error));
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 773);
        QVERIFY(!quorvin::app::saveWindowPicture(QStringLiteral("Nothing"), out.filePath("x.png"),
                                                 &error));
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
