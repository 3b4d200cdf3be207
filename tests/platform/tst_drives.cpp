#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QTest>

using quorvin::platform::Drives;

class DrivesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapsDrivePathsToHostFolders_data()
    {
        QTest::addColumn<QString>("drivePath");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("hostBelowRoot");
        QTest::newRow("tests folder") << "c:\\Test\\Tests"
                                      << "c:\\Test\\Tests"
                                      << "/Test/Tests";
        QTest::newRow("root") << "c:\\"
                              << "c:\\"
                              << "";
        QTest::newRow("bare drive is its current folder") << "c:"
                                                          << "c:\\"
                                                          << "";
        QTest::newRow("capital letter") << "C:\\Test"
                                        << "c:\\Test"
                                        << "/Test";
        QTest::newRow("doubled separators collapse") << "c:\\\\Test\\\\Results\\"
                                                     << "c:\\Test\\Results"
                                                     << "/Test/Results";
        QTest::newRow("relative to the current folder") << "c:Test"
                                                        << "c:\\Test"
                                                        << "/Test";
        QTest::newRow("dot dot never climbs above the root") << "c:\\..\\..\\x"
                                                             << "c:\\x"
                                                             << "/x";
    }

    void mapsDrivePathsToHostFolders()
    {
        QFETCH(QString, drivePath);
        QFETCH(QString, formatted);
        QFETCH(QString, hostBelowRoot);
        quorvin::testing::ProgramFixture fixture;
        const auto parsed = Drives::parse(drivePath);
        QVERIFY(parsed);
        QCOMPARE(Drives::format(*parsed), formatted);
        QCOMPARE(Drives::toHost(drivePath), QDir::cleanPath(fixture.root() + hostBelowRoot));
    }

    void refusesWhatIsNoDrivePath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no colon") << "Test\\Tests";
        QTest::newRow("unknown drive") << "q:\\Test";
        QTest::newRow("host path") << "/tmp/x";
    }

    void refusesWhatIsNoDrivePath()
    {
        QFETCH(QString, text);
        QVERIFY(!Drives::parse(text));
        QVERIFY(Drives::toHost(text).isEmpty());
    }

    void drivesAreListedWithTheirTexts()
    {
        const auto drives = Drives::all();
        QVERIFY(drives.size() >= 2);
        QCOMPARE(Drives::driveText(drives.first()), QStringLiteral("c:"));
        QCOMPARE(drives.last().letter, QLatin1Char('z'));
        QCOMPARE(drives.last().hostRoot, QStringLiteral("/"));
        QCOMPARE(Drives::driveText({QLatin1Char('d'), "/media/u/USB", "USB"}),
                 QStringLiteral("d: [USB]"));
    }

    void judgesNamesForNewFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << "Capitals_Ann Lee_83.33 percent_x_Results.csv" << true;
        QTest::newRow("accents") << QStringLiteral("Caf\u00e9.csv") << true;
        QTest::newRow("only the extension") << ".csv" << true;
        for (const char *bad : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
        QTest::newRow("control character") << QStringLiteral("a\tb") << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("empty") << "" << false;
    }

    void judgesNamesForNewFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QCOMPARE(Drives::isAllowedName(name), allowed);
    }

    void createsFoldersOnlyWithAllowedNames()
    {
        quorvin::testing::ProgramFixture fixture;
        quorvin::platform::FileSystem files;
        QVERIFY(files.createFolder(QStringLiteral("c:\\Test")));
        QVERIFY(files.folderExists(QStringLiteral("c:\\Test")));
        QVERIFY(!files.createFolder(QStringLiteral("c:\\Test\\a:b")));
        QVERIFY(!files.createFolder(QStringLiteral("c:\\Test\\..\\Escape")));
        QVERIFY(!fixture.exists(QStringLiteral("c:\\Escape")));
    }

    void listsFilesByPatternIgnoringCase()
    {
        quorvin::testing::ProgramFixture fixture;
        for (const char *name : {"b.csv", "A.CSV", "c.txt", "a10.csv", "a9.csv"})
            fixture.writeFile(QStringLiteral("c:\\T\\") + QLatin1String(name), "x");
        quorvin::platform::FileSystem files;
        QCOMPARE(files.fileNames(QStringLiteral("c:\\T"), QStringLiteral("*.csv")),
                 (QStringList{"A.CSV", "a10.csv", "a9.csv", "b.csv"}));
    }
};

QTEST_GUILESS_MAIN(DrivesTest)
#include "tst_drives.moc"
