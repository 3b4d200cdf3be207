/*
 * Checks how the drive, folder and file lists move together once a FolderLists joins them. A new
 * drive changes the folder list, and the file list takes over its path. The Lists struct sets up a
 * small drive c: and the three lists for a test. The drive tests then swap the program's file
 * system for one that can't read certain drives, which must happen after the lists have reached
 * their starting place.
 */
#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "support/ProgramFixture.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "ui/FolderLists.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using quorvin::testing::onDriveZ;
using quorvin::testing::ProgramFixture;
using quorvin::testing::UnreadableDrives;
using ui::FolderLists;

namespace {

// Gives the rows from top to bottom with their texts untouched. Leading blanks count, so a
// subfolder of c:\Test must be looked up as "    Later", with its four blanks.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A drive c: holding "c:\Test" with a test and a text file, and the three lists on it.
struct Lists
{
    // The order matters: the files exist before a list looks for them, and FolderLists is joined
    // on before setPath, so that the file list hears of the move to c:\Test.
    explicit Lists(FolderLists::DriveOnFailure onFailure)
    {
        fixture.writeFile(QStringLiteral("c:\\Test\\a.csv"), "BOT\r\n");
        fixture.writeFile(QStringLiteral("c:\\Test\\notes.txt"), "x\r\n");
        files.setPattern(QStringLiteral("*.csv"));
        lists = new FolderLists(&drives, &folders, &files, onFailure, &window);
        folders.setPath(QStringLiteral("c:\\Test"));
    }

    ProgramFixture fixture;
    // The lists are children of window but also plain members. Members are destroyed in reverse
    // order, so the lists go first and window has no children left that it would wrongly delete.
    QWidget window;
    ui::DriveListBox drives{&window};
    ui::DirListBox folders{&window};
    ui::FileListBox files{&window};
    FolderLists *lists = nullptr;
};

} // namespace

class FolderListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file list follows the folder list and shows only the files of its pattern; the
    // picked path joins the folder and the selected name, doubling the root's backslash.
    void fileListFollowsTheFolder()
    {
        Lists l(FolderLists::DriveOnFailure::StaysOnDriveC);
        QCOMPARE(l.files.path(), QStringLiteral("c:\\Test"));
        QCOMPARE(entries(&l.files), QStringList{"a.csv"});
        // A file must be selected before pickedPath is asked, as the path takes its name from the
        // selection.
        QVERIFY(l.files.selectFile(QStringLiteral("a.csv")));
        QCOMPARE(l.lists->pickedPath(), QStringLiteral("c:\\Test\\a.csv"));

        l.fixture.writeFile(QStringLiteral("c:\\root.csv"), "BOT\r\n");
        QVERIFY(l.folders.setPath(QStringLiteral("c:\\")));
        QCOMPARE(l.files.path(), QStringLiteral("c:\\"));
        QVERIFY(l.files.selectFile(QStringLiteral("root.csv")));
        QCOMPARE(l.lists->pickedPath(), QStringLiteral("c:\\\\root.csv"));
    }

    // Files and folders that came while the window was hidden show after a refresh; the
    // selected file stays selected.
    void refreshListsWhatIsThereNow()
    {
        Lists l(FolderLists::DriveOnFailure::StaysOnDriveC);
        QVERIFY(l.files.selectFile(QStringLiteral("a.csv")));
        l.fixture.writeFile(QStringLiteral("c:\\Test\\b.csv"), "BOT\r\n");
        l.fixture.writeFile(QStringLiteral("c:\\Test\\Later\\c.csv"), "BOT\r\n");
        // The lists do not watch the disk. Without this check the test would also pass if the new
        // folder had been listed before the refresh.
        QVERIFY(!entries(&l.folders).contains(QStringLiteral("    Later")));

        l.lists->refresh();

        QCOMPARE(entries(&l.files), (QStringList{"a.csv", "b.csv"}));
        QVERIFY(entries(&l.folders).contains(QStringLiteral("    Later")));
        QCOMPARE(l.files.fileName(), QStringLiteral("a.csv"));
    }

    // A drive change in both windows' forms: the two differ only in what the drive list shows
    // when not even drive c: can be read.
    void driveChange_data()
    {
        QTest::addColumn<bool>("follows"); // the drive list follows the folders on failure
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QString>("folder"); // "z" stands for the fixture's root on z:
        QTest::addColumn<QString>("shownDrive");
        // The five cases run once in each mode, which gives ten rows. The mode in the row's name
        // keeps the names distinct.
        for (const bool follows : {false, true}) {
            const char *mode = follows ? "follows" : "stays";
            QTest::addRow("%s: c: shows its root", mode) << follows << "z:"
                                                         << "c:"
                                                         << ""
                                                         << "c:\\"
                                                         << "c:";
            QTest::addRow("%s: another drive shows its current folder", mode) << follows << "c:"
                                                                              << "z:"
                                                                              << ""
                                                                              << "z"
                                                                              << "z:";
            // The fallback goes to the root of c:, not back to c:\Test where the lists were.
            QTest::addRow("%s: an unreadable drive falls back to c:", mode) << follows << "c:"
                                                                            << "z:"
                                                                            << "z"
                                                                            << "c:\\"
                                                                            << "c:";
            // Each letter in "cz" is a drive that can't be read. The folders stay in c:\Test, and
            // as that is on c: both modes show the same drive.
            QTest::addRow("%s: not even c: readable, from c:", mode) << follows << "c:"
                                                                     << "z:"
                                                                     << "cz"
                                                                     << "c:\\Test"
                                                                     << "c:";
            // The one case where the modes part. The folders stay on z: because c: can't be read,
            // so a drive list that follows them returns to z:, while the other keeps showing c:.
            QTest::addRow("%s: c: unreadable, chosen from another drive", mode)
                << follows << "z:"
                << "c:"
                << "c"
                << "z" << (follows ? "z:" : "c:");
        }
    }

    void driveChange()
    {
        QFETCH(bool, follows);
        QFETCH(QString, from);
        QFETCH(QString, drive);
        QFETCH(QString, unreadable);
        QFETCH(QString, folder);
        QFETCH(QString, shownDrive);
        Lists l(follows ? FolderLists::DriveOnFailure::FollowsFolders
                        : FolderLists::DriveOnFailure::StaysOnDriveC);
        // A drive other than c: opens at its current folder, so this must be set before any row
        // moves to z:, be it as the start or as the drive chosen.
        platform::Drives::setCurrentFolder('z', onDriveZ(l.fixture.root()));
        if (folder == QLatin1String("z"))
            folder = onDriveZ(l.fixture.root());
        QVERIFY(l.drives.setDrive(from));
        // Starting below the root lets the result tell staying put, c:\Test, from falling back,
        // c:\.
        if (from == QLatin1String("c:"))
            QVERIFY(l.folders.setPath(QStringLiteral("c:\\Test")));
        // Swapped in only now, since the starting drive may be one that becomes unreadable, as in
        // the "cz" rows. With an empty text no drive is blocked.
        platform::services().files = std::make_unique<UnreadableDrives>(unreadable);

        // This is true even when the chosen drive can't be read. The failure shows only in the
        // folder and drive compared below.
        QVERIFY(l.drives.setDrive(drive));

        QCOMPARE(l.folders.path(), folder);
        QCOMPARE(l.files.path(), folder);
        // Only the letter and colon are compared, so any text after them in the drive list plays
        // no part.
        QCOMPARE(l.drives.drive().left(2), shownDrive);
    }

    void readableFolder_data()
    {
        QTest::addColumn<QString>("drivePath");
        QTest::addColumn<QString>("folder"); // empty: none
        QTest::newRow("a folder") << "c:\\Test"
                                  << "c:\\Test";
        // The trailing backslash is dropped from a folder but kept for the root in the next row,
        // where it is part of the path.
        QTest::newRow("a trailing backslash") << "c:\\Test\\"
                                              << "c:\\Test";
        QTest::newRow("the root") << "c:\\"
                                  << "c:\\";
        QTest::newRow("a drive text: its current folder") << "c:"
                                                          << "c:\\Test";
        QTest::newRow("a missing folder") << "c:\\Gone" << QString();
        QTest::newRow("no drive path") << "Test" << QString();
    }

    void readableFolder()
    {
        QFETCH(QString, drivePath);
        QFETCH(QString, folder);
        // Not read again, but its constructor puts c:\Test on the drive, and its fixture must last
        // until the end of the test.
        Lists l(FolderLists::DriveOnFailure::StaysOnDriveC);
        // Gives the row "c:" its answer; a drive without a path stands for the current folder
        // there.
        platform::Drives::setCurrentFolder('c', QStringLiteral("c:\\Test"));
        // No folder becomes an empty string, so that a single column can hold both kinds of
        // result.
        QCOMPARE(ui::readableFolder(drivePath).value_or(QString()), folder);
    }
};

QTEST_MAIN(FolderListsTest)
#include "tst_folderlists.moc"
