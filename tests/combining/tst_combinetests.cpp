/*
 * Drives the combine tests window through simulated clicks and keystrokes and checks its controls,
 * its status variables and the exact bytes of the file it writes. Each test builds its own
 * Session, which starts the program; the usual path then is to write source files, open the window
 * from the menu, type a name, pick files and click the main button. Faults are brought in by
 * swapping the file system held in platform::services(), which the program then reads and writes
 * through. The moment of that swap matters, because opening the window and picking a file need a
 * working file system themselves. Functions ending in _data supply the rows for the test of the
 * same name.
 */
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "combining/WrapButton.h"
#include "platform/Drives.h"
#include "platform/Services.h"
#include "support/ListClicks.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "testfiles/RecordReader.h"
#include "ui/Colors.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>

using namespace quorvin;
using combining::CombineTestsWindow;
using quorvin::testing::clickEntry;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;
using quorvin::testing::testFileBytes;
namespace Color = ui::ColorCode;

namespace {

const QString TestsFolder = QStringLiteral("c:\\Test\\Tests");
const QString NewTestFolder = QStringLiteral("c:\\Test\\Tests\\NewTest");
const QString Capitals = QStringLiteral("c:\\Test\\Tests\\Capitals.csv");
const QString Multiply = QStringLiteral("c:\\Test\\Tests\\Multiply.csv");
// The target that the typed name "Mixed Set 1" leads to: the spaces are dropped and ".csv" is
// added. Tests that type that name look for their result here.
const QString MixedSet1 = QStringLiteral("c:\\Test\\Tests\\NewTest\\MixedSet1.csv");

const QByteArray CapitalsBytes =
    testFileBytes("Capitals", {{"1", "The Capital of : ", "Alabama", "Montgomery"},
                               {"2", "The Capital of : ", "Alaska", "Juneau"}});
const QByteArray MultiplyBytes = testFileBytes("Multiply", {{"1", "Multiply : ", "4 x 4", "16"}});
// Spelled out by hand instead of built with testFileBytes, so the layout is checked independently
// of that helper: quoted fields, CRLF line ends and an end record with three bare commas. The two
// Capitals questions keep numbers 1 and 2, and the single Multiply question moves from 1 to 3.
const QByteArray MixedSet1Bytes = "\"BOT\",\"MixedSet1\",\"Question\",\"Answer\"\r\n"
                                  "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                                  "\"2\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                                  "\"3\",\"Multiply : \",\"4 x 4\",\"16\"\r\n"
                                  "\"EOT\",,,\r\n";

// The real file system, telling a listener about every file opened for reading.
class WatchedFileSystem : public platform::FileSystem
{
public:
    std::unique_ptr<QIODevice> openRead(const QString &drivePath) const override
    {
        // Calling an empty std::function throws, so a file system without a listener must skip the
        // call. The listener runs before the file is opened and therefore sees the window as the
        // previous file left it.
        if (onOpenRead)
            onOpenRead(drivePath);
        return platform::FileSystem::openRead(drivePath);
    }
    std::function<void(const QString &)> onOpenRead;
};

// Writes into the real save file but never completes it, as when the disk fills up.
class UncommittedOutput : public platform::OutputFile
{
public:
    explicit UncommittedOutput(std::unique_ptr<platform::OutputFile> real) : m_real(std::move(real))
    {}
    // The wrapped file is null when the real createNew failed; the write then reports failure
    // instead of dereferencing it.
    bool write(const QByteArray &bytes) override { return m_real && m_real->write(bytes); }
    // The real file's commit is never called, so the bytes written so far must not replace a file
    // that already stands under that name. anUnwritableTargetKeepsTheWindowReady relies on this
    // when it looks for the older content afterwards.
    bool commit() override { return false; }
    QString errorString() const override { return QStringLiteral("No space left on device"); }

private:
    std::unique_ptr<platform::OutputFile> m_real;
};

// Fails a save at one of two stages: with refuseName no output object is handed out at all,
// otherwise the writes go through and the final commit fails. Reading is inherited unchanged, so
// the listed tests can still be gathered before the save fails.
class UnwritableFileSystem : public platform::FileSystem
{
public:
    explicit UnwritableFileSystem(bool refuseName) : m_refuseName(refuseName) {}
    std::unique_ptr<platform::OutputFile> createNew(const QString &drivePath) override
    {
        if (m_refuseName)
            return nullptr;
        return std::make_unique<UncommittedOutput>(platform::FileSystem::createNew(drivePath));
    }

private:
    bool m_refuseName;
};

// Folders whose drive path begins with the given text cannot be read (a drive without a
// medium); an empty text makes every folder unreadable.
class UnreadableFolders : public platform::FileSystem
{
public:
    explicit UnreadableFolders(const QString &prefix) : m_prefix(prefix) {}
    bool folderExists(const QString &drivePath) const override
    {
        // QString::startsWith is true for an empty prefix, which is how one empty string covers
        // all drives. With "z:" the folder "Z:\tmp" is refused as well, since case is ignored,
        // while "c:\" goes on to the real check.
        if (drivePath.startsWith(m_prefix, Qt::CaseInsensitive))
            return false;
        return platform::FileSystem::folderExists(drivePath);
    }

private:
    QString m_prefix;
};

// Replaces the program's file system and hands back a pointer for further setup, such as setting
// onOpenRead. Ownership passes to the services, so the pointer is valid only until another file
// system is installed there. It has to be taken before the move, which leaves the local unique_ptr
// empty.
template <typename FileSystem, typename... Args> FileSystem *installFiles(Args &&...args)
{
    auto files = std::make_unique<FileSystem>(std::forward<Args>(args)...);
    FileSystem *installed = files.get();
    platform::services().files = std::move(files);
    return installed;
}

// Texts in row order, so a comparison checks the order of the entries as well as their presence.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The real program with its combine window opened from the main window's menu.
class Session
{
public:
    // The program runs from here on, but no combine window exists yet: window stays null until
    // open() is called, and control(), pick() and the click helpers depend on it.
    Session() { fixture.start(); }

    // Triggers the menu action and then asks the program for the window it already has, so a
    // non-null result shows that the menu made or kept it. It can be called again after the window
    // was hidden or closed, and it refreshes the stored pointer each time.
    CombineTestsWindow *open()
    {
        named<QAction>(fixture.mainWindow(), "mnuCombineTestsItem")->trigger();
        window = Program::instance()->existingCombineTests();
        return window;
    }

    // A control of the combine window, found by its name.
    template <typename T>
    T *control(const char *name, const char *file = __builtin_FILE(),
               int line = __builtin_LINE()) const
    {
        // The builtins in the default arguments are evaluated where control() is called, so named
        // receives the file and line of the test and not those of this helper.
        return named<T>(window, name, file, line);
    }

    // Opens the folder in the folder list and clicks the file in the file list.
    bool pick(const QString &drivePath)
    {
        const qsizetype split = drivePath.lastIndexOf(QLatin1Char('\\'));
        // For "c:\Test\Tests\Capitals.csv" the last backslash is at index 13 and the folder is
        // "c:\Test\Tests". For "c:\Root.csv" it is at index 2; taking 3 characters keeps the
        // backslash and gives the root "c:\" where 2 would give a bare "c:".
        const QString folder = drivePath.left(split == 2 ? 3 : split);
        if (!control<ui::DirListBox>("Dir1")->setPath(folder))
            return false;
        // The result says that the entry was found and clicked, not that the window accepted the
        // file. filesThatAreNoTestsAreNotListed depends on this: its second pick succeeds and yet
        // adds nothing.
        return clickEntry(control<ui::FileListBox>("File1"), drivePath.mid(split + 1));
    }

    // The main button does different things as the window moves on: it combines, resets and hides,
    // or does nothing. The caller has to bring the window into the wanted state first.
    void clickDone()
    {
        QTest::mouseClick(control<combining::WrapButton>("DoneButton"), Qt::LeftButton);
    }
    // Also presses "Another?", which is the same button under its later caption. It removes the
    // highlighted entry, or resets the window when a combine has just finished.
    void clickRemove()
    {
        QTest::mouseClick(control<combining::WrapButton>("RemoveSelected"), Qt::LeftButton);
    }

    ProgramFixture fixture;
    // Not owned. Closing the window destroys it and leaves this pointer dangling, so open() must
    // be called again before any helper is used.
    CombineTestsWindow *window = nullptr;
};

} // namespace

// Qt Test calls the private slots in the order they are declared, and runs a slot once for each
// row its _data partner adds. No slot leaves anything for a later one to build on.
class CombineTestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensInItsOpeningState();
    void menuShowsTheSameWindowUntilItsCloseBoxDestroysIt_data();
    void menuShowsTheSameWindowUntilItsCloseBoxDestroysIt();
    void nameAndListArmTheMainButton();
    void removeSelectedNeedsAHighlightedEntry();
    void filesThatAreNoTestsAreNotListed_data();
    void filesThatAreNoTestsAreNotListed();
    void combinesTheWorkedExample();
    void writesTheCombinedFile_data();
    void writesTheCombinedFile();
    void aTestInADriveRootIsListedWithItsDoubledBackslash();
    void finishedStateStillResetsAndHides_data();
    void finishedStateStillResetsAndHides();
    void anotherStartsAfreshInTheOpenWindow();
    void driveChangeFollowsTheDriveRule();
    void anUnreadableDriveFallsBackToDriveC_data();
    void anUnreadableDriveFallsBackToDriveC();
    void aListedFileThatFailsIsLeftOutAndNamed_data();
    void aListedFileThatFailsIsLeftOutAndNamed();
    void anUnwritableTargetKeepsTheWindowReady_data();
    void anUnwritableTargetKeepsTheWindowReady();
    void combinesTwoHundredTestsOf498Questions();
    void saysWhenExamSettingsAreDropped_data();
    void saysWhenExamSettingsAreDropped();
};

void CombineTestsTest::opensInItsOpeningState()
{
    Session s;
    s.fixture.writeFile(QStringLiteral("c:\\Test\\a.csv"), CapitalsBytes);
    s.fixture.writeFile(QStringLiteral("c:\\Test\\notes.txt"), "x");
    // The window must not exist before the menu is used; this guards against the program creating
    // it at start.
    QVERIFY(!Program::instance()->existingCombineTests());
    QVERIFY(s.open());
    QCOMPARE(s.window->objectName(), QStringLiteral("CombineTests"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Combine Tests"));
    QVERIFY(s.window->isVisible());
    QVERIFY(s.window->isEnabled());
    const Qt::WindowFlags flags = s.window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(s.window->minimumSize(), s.window->maximumSize());
    QVERIFY(!s.window->findChild<QMenuBar *>());

    QCOMPARE(s.control<QLabel>("Label4")->text(),
             QStringLiteral("( saved in \"c:\\Test\\Tests\\NewTest\" folder )"));
    QCOMPARE(s.control<QLabel>("Label7")->text(),
             QStringLiteral("( characters not allowed:   \\/:*?\"<>|   )"));
    QVERIFY(s.control<ui::LineBox>("TestName")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")), Color::Green);
    QVERIFY(s.control<QLabel>("TotalQuestions")->text().isEmpty());
    QVERIFY(s.control<combining::WrapButton>("DoneButton")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::ButtonFace);
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Remove Selected"));
    QVERIFY(s.control<QListWidget>("TestsAdded")->isVisible());
    QCOMPARE(s.control<QListWidget>("TestsAdded")->count(), 0);
    QCOMPARE(s.control<ui::DriveListBox>("Drive1")->drive(), QStringLiteral("c:"));
    QCOMPARE(s.control<ui::DirListBox>("Dir1")->path(), QStringLiteral("c:\\Test"));
    QCOMPARE(s.control<ui::FileListBox>("File1")->path(), QStringLiteral("c:\\Test"));
    // The folder also holds notes.txt, so a single entry shows that the list filters by file type.
    QCOMPARE(entries(s.control<ui::FileListBox>("File1")), QStringList{"a.csv"});

    const auto &vars = s.window->variables();
    QCOMPARE(vars.CombineReady, false);
    QCOMPARE(vars.TestsCount, 0);
    QCOMPARE(vars.TotalCount, 0);
    QCOMPARE(vars.CombineFinished, false);
    QCOMPARE(vars.PlainColour, Color::ButtonFace);
    QVERIFY(s.window->statusNote()->isHidden());
}

void CombineTestsTest::menuShowsTheSameWindowUntilItsCloseBoxDestroysIt_data()
{
    QTest::addColumn<bool>("fromTestCreator");
    QTest::newRow("main window") << false;
    QTest::newRow("test creator") << true;
}

void CombineTestsTest::menuShowsTheSameWindowUntilItsCloseBoxDestroysIt()
{
    QFETCH(bool, fromTestCreator);
    Session s;
    CombineTestsWindow *first = s.open();
    // The typed name marks this window. If the menu built a new one instead of showing the old,
    // the text would be gone when it is checked below.
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Kept"));
    // Disabled and hidden is the state in which the main button leaves the window after a finished
    // combine. The menu has to undo both, since a window that is shown but still disabled would
    // take no input.
    first->setEnabled(false);
    first->hide();

    if (fromTestCreator) {
        Program::instance()->showTestCreator();
        auto *creator = Program::instance()->testCreator();
        QVERIFY(creator);
        named<QAction>(creator, "mnuCombineTestsItem")->trigger();
        QVERIFY(creator->isVisible()); // the test creator stays open
        QCOMPARE(Program::instance()->existingCombineTests(), first);
    } else {
        QCOMPARE(s.open(), first);
    }
    QVERIFY(first->isVisible());
    QVERIFY(first->isEnabled());
    QCOMPARE(s.control<ui::LineBox>("TestName")->text(), QStringLiteral("Kept"));

    // QPointer turns null when the object is destroyed, so the check does not touch freed memory.
    QPointer<CombineTestsWindow> closed(first);
    first->close();
    // The window is deleted through a posted DeferredDelete event, which an ordinary pass over the
    // events would not handle at this point. Sending it explicitly makes the deletion happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(!Program::instance()->existingCombineTests());

    // A window made after the close starts from nothing: the name typed earlier is gone and the
    // name box is green again.
    QVERIFY(s.open());
    QVERIFY(s.control<ui::LineBox>("TestName")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")), Color::Green);
}

void CombineTestsTest::nameAndListArmTheMainButton()
{
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.open();
    // One character is enough to take the green off the name box. The main button stays blank,
    // because it needs a name and at least one listed test.
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("M"));
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")), Color::ButtonFace);
    QVERIFY(s.control<combining::WrapButton>("DoneButton")->text().isEmpty()); // no test listed yet
    QTest::keyClick(s.control<ui::LineBox>("TestName"), Qt::Key_Backspace);
    QVERIFY(s.control<ui::LineBox>("TestName")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")),
             Color::ButtonFace); // the green does not return

    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed"));
    QVERIFY(s.pick(Capitals));
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), QStringList{Capitals});
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(),
             QStringLiteral("Start Combine"));
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::Green);
    QCOMPARE(s.window->variables().CombineReady, true);

    // Removal works on the highlighted entry of this list, so it has to be clicked first. Taking
    // out the last test disarms the button although the name is still there.
    QVERIFY(clickEntry(s.control<QListWidget>("TestsAdded"), Capitals));
    s.clickRemove();
    QCOMPARE(s.control<QListWidget>("TestsAdded")->count(), 0);
    QCOMPARE(s.window->variables().TestsCount, 0);
    QVERIFY(s.control<combining::WrapButton>("DoneButton")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::ButtonFace);
    QCOMPARE(s.window->variables().CombineReady, false);

    s.clickDone(); // disarmed: nothing is written
    QVERIFY(QDir(s.fixture.hostPath(NewTestFolder)).isEmpty());
    QVERIFY(s.window->isVisible());
}

void CombineTestsTest::removeSelectedNeedsAHighlightedEntry()
{
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.fixture.writeFile(Multiply, MultiplyBytes);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("X"));
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.pick(Multiply));

    // Picking highlights rows in the file list, not in the list of added tests, so this click
    // finds nothing to remove and both entries must stay.
    s.clickRemove();
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), (QStringList{Capitals, Multiply}));

    QVERIFY(clickEntry(s.control<QListWidget>("TestsAdded"), Capitals));
    s.clickRemove();
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), QStringList{Multiply});
    QCOMPARE(s.window->variables().TestsCount, 1);

    s.clickRemove(); // the removal left nothing highlighted
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), QStringList{Multiply});
    // One test and a name remain, so the button stays armed; it goes blank only when either is
    // lacking.
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(),
             QStringLiteral("Start Combine"));
}

// Contents of a file that has the right extension but is no test. What counts is the first record:
// it needs the marker "BOT" in capitals and four fields, so a results file, a lower-case marker
// and a header cut to two fields are all turned down.
void CombineTestsTest::filesThatAreNoTestsAreNotListed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("results file") << QByteArray(
        "\"BOR\",\"Capitals\",\"Ann\",\"100\"\r\n\"EOR\",,,\r\n");
    QTest::newRow("small letters") << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n");
    QTest::newRow("other csv") << QByteArray("name,age\r\nAnn,12\r\n");
    QTest::newRow("fewer than four fields") << QByteArray("\"BOT\",\"T\"");
    QTest::newRow("empty") << QByteArray();
}

// A valid test is picked first, so that there is a state to disturb: the refused file must leave
// the list, the count and the armed button as that first pick set them.
void CombineTestsTest::filesThatAreNoTestsAreNotListed()
{
    QFETCH(QByteArray, bytes);
    Session s;
    const QString other = QStringLiteral("c:\\Test\\Tests\\Other.csv");
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.fixture.writeFile(other, bytes);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("X"));
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.pick(other));
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), QStringList{Capitals});
    QCOMPARE(s.window->variables().TestsCount, 1);
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(),
             QStringLiteral("Start Combine"));
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::Green);
}

void CombineTestsTest::combinesTheWorkedExample()
{
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.fixture.writeFile(Multiply, MultiplyBytes);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed Set 1"));
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.pick(Multiply));

    // The total as it stands when each listed test is opened.
    QStringList totalsSeen;
    // Installed after both picks, because a file is already looked into when it is picked and
    // those reads would be recorded too. From here on only the reads made by the main button are
    // seen.
    installFiles<WatchedFileSystem>()->onOpenRead = [&](const QString &) {
        totalsSeen << s.control<QLabel>("TotalQuestions")->text();
    };
    s.clickDone();

    // Two entries mean that each listed file is opened once. The first open finds the total blank,
    // the second finds 2 from Capitals, so the label is updated after each test and not just at
    // the end; Multiply then brings it to 3.
    QCOMPARE(totalsSeen, (QStringList{"", "2"}));
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QStringLiteral("3"));
    QCOMPARE(s.fixture.readFile(MixedSet1), MixedSet1Bytes);
    // The cleaned name is written back into the name box, so the user sees what the file is
    // called.
    QCOMPARE(s.control<ui::LineBox>("TestName")->text(), QStringLiteral("MixedSet1"));
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("DONE"));
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::ButtonFace);
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Another?"));
    QCOMPARE(s.window->variables().CombineFinished, true);
    QCOMPARE(s.window->variables().TotalCount, 3);
    QStringList gatheredAnswers;
    // The gathered questions stay in the window's work list after the save, in the order the tests
    // were listed. They are dropped when the finished window is reset.
    for (const testfiles::TestQuestion &question : s.window->workLists().gathered.questions)
        gatheredAnswers << question.answer;
    QCOMPARE(gatheredAnswers, (QStringList{"Montgomery", "Juneau", "16"}));
    // No failure: the status line confirms the write in the ordinary colour.
    QCOMPARE(ui::foreColor(s.window->statusNote()), Color::WindowText);
    QVERIFY(s.window->isVisible());
}

// Each number in picks is an index into sources, so {0, 0} lists the same file twice and {0, 1}
// lists two files in order. The name column holds the text as typed, fileName the name expected
// after cleaning.
void CombineTestsTest::writesTheCombinedFile_data()
{
    QTest::addColumn<QByteArrayList>("sources");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("total");

    const QByteArray empty = testFileBytes("Empty", {});
    // Duplicates are not merged: a two-question test listed twice gives four questions, numbered 1
    // to 4.
    QTest::newRow("a test listed twice")
        << QByteArrayList{CapitalsBytes} << QList<int>{0, 0} << "Twice"
        << "Twice.csv"
        << QByteArray("\"BOT\",\"Twice\",\"Question\",\"Answer\"\r\n"
                      "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                      "\"2\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                      "\"3\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                      "\"4\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                      "\"EOT\",,,\r\n")
        << "4";
    // The sources carry the numbers 5, 9 and 1; the combined file counts 1, 2, 3 by position and
    // takes nothing from them.
    QTest::newRow("source numbers ignored")
        << QByteArrayList{testFileBytes("A", {{"5", "a", "b", "c"}, {"9", "d", "e", "f"}}),
                          testFileBytes("B", {{"1", "g", "h", "i"}})}
        << QList<int>{0, 1} << "Renumbered"
        << "Renumbered.csv"
        << QByteArray("\"BOT\",\"Renumbered\",\"Question\",\"Answer\"\r\n"
                      "\"1\",\"a\",\"b\",\"c\"\r\n\"2\",\"d\",\"e\",\"f\"\r\n"
                      "\"3\",\"g\",\"h\",\"i\"\r\n\"EOT\",,,\r\n")
        << "3";
    QTest::newRow("commas and apostrophes kept")
        << QByteArrayList{testFileBytes("A", {{"1", "Who's : ", "Paris, France", "it's, yes"}})}
        << QList<int>{0} << "Kept"
        << "Kept.csv"
        << QByteArray("\"BOT\",\"Kept\",\"Question\",\"Answer\"\r\n"
                      "\"1\",\"Who's : \",\"Paris, France\",\"it's, yes\"\r\n\"EOT\",,,\r\n")
        << "1";
    // Tests without questions still combine: the file holds just its header and end record, and
    // the total reads "0" and not blank.
    QTest::newRow("two empty tests")
        << QByteArrayList{empty, empty} << QList<int>{0, 1} << "None"
        << "None.csv" << QByteArray("\"BOT\",\"None\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n")
        << "0";
    // Spaces go as well as the forbidden characters: "My <Test>: 2?" loses three spaces and < > :
    // ? and becomes "MyTest2", both in the header and in the file name.
    QTest::newRow("name cleaned") << QByteArrayList{MultiplyBytes} << QList<int>{0}
                                  << "My <Test>: 2?"
                                  << "MyTest2.csv"
                                  << QByteArray(
                                         "\"BOT\",\"MyTest2\",\"Question\",\"Answer\"\r\n"
                                         "\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n\"EOT\",,,\r\n")
                                  << "1";
    // Nothing is left of this name after cleaning. The button is armed by the text as typed, so
    // the combine still runs, with an empty title in the header and a file called ".csv".
    QTest::newRow("name of left-out characters only")
        << QByteArrayList{MultiplyBytes} << QList<int>{0} << "/\\:*?\"<>| "
        << ".csv"
        << QByteArray("\"BOT\",\"\",\"Question\",\"Answer\"\r\n"
                      "\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n\"EOT\",,,\r\n")
        << "1";
}

void CombineTestsTest::writesTheCombinedFile()
{
    QFETCH(QByteArrayList, sources);
    QFETCH(QList<int>, picks);
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, expected);
    QFETCH(QString, total);
    Session s;
    QStringList paths;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // The sources become s0.csv, s1.csv and so on, named by their index, so an entry of picks
        // leads straight to its path.
        paths << TestsFolder + QStringLiteral("\\s%1.csv").arg(i);
        s.fixture.writeFile(paths.last(), sources.at(i));
    }
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), name);
    QStringList listed;
    for (int pick : picks) {
        QVERIFY(s.pick(paths.at(pick)));
        listed << paths.at(pick);
    }
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), listed);
    s.clickDone();

    QCOMPARE(s.fixture.readFile(NewTestFolder + QLatin1Char('\\') + fileName), expected);
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), total);
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("DONE"));
    QCOMPARE(s.window->variables().CombineFinished, true);
}

// In a drive root the folder path "c:\" already ends with a backslash, and the list entry shows a
// second one before the file name. The combine reads the test through that same entry, so the
// doubled form has to open too: the total of 1 shows that it did.
void CombineTestsTest::aTestInADriveRootIsListedWithItsDoubledBackslash()
{
    Session s;
    s.fixture.writeFile(QStringLiteral("c:\\Root.csv"), MultiplyBytes);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("FromRoot"));
    QVERIFY(s.control<ui::DirListBox>("Dir1")->setPath(QStringLiteral("c:\\")));
    QVERIFY(clickEntry(s.control<ui::FileListBox>("File1"), QStringLiteral("Root.csv")));
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), QStringList{"c:\\\\Root.csv"});
    s.clickDone();
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QStringLiteral("1"));
    QVERIFY(s.fixture.exists(NewTestFolder + QStringLiteral("\\FromRoot.csv")));
}

// Two ways to bring "Start Combine" back after a combine is done. Either one changes the caption
// but does not end the finished state.
void CombineTestsTest::finishedStateStillResetsAndHides_data()
{
    QTest::addColumn<bool>("typeInName");
    QTest::newRow("name changed") << true;
    QTest::newRow("file picked") << false;
}

void CombineTestsTest::finishedStateStillResetsAndHides()
{
    QFETCH(bool, typeInName);
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    CombineTestsWindow *window = s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed Set 1"));
    QVERIFY(s.pick(Capitals));
    s.clickDone();
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("DONE"));

    if (typeInName)
        QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("x"));
    else
        QVERIFY(s.pick(Capitals));
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(),
             QStringLiteral("Start Combine"));
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::Green);

    // With the first result deleted, an empty folder after the next click proves that no second
    // file was written.
    QVERIFY(QFile::remove(s.fixture.hostPath(MixedSet1)));
    // Moves the lists away from the opening folder, so the later check for "c:\Test" shows that
    // the reset really sets it back.
    QVERIFY(s.control<ui::DirListBox>("Dir1")->setPath(QStringLiteral("c:\\Test\\Tests\\NewTest")));
    s.clickDone(); // resets and hides instead of combining again

    QVERIFY(!window->isVisible());
    QVERIFY(!window->isEnabled());
    QVERIFY(QDir(s.fixture.hostPath(NewTestFolder)).isEmpty());
    QCOMPARE(s.control<QListWidget>("TestsAdded")->count(), 0);
    QVERIFY(s.control<ui::LineBox>("TestName")->text().isEmpty());
    // This reset leaves the name box in the plain colour, unlike the one made by "Another?", which
    // turns it green again.
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")), Color::ButtonFace);
    QVERIFY(s.control<QLabel>("TotalQuestions")->text().isEmpty());
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("Load"));
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Another?"));
    QCOMPARE(s.control<ui::DirListBox>("Dir1")->path(), QStringLiteral("c:\\Test"));
    QCOMPARE(window->variables().CombineReady, false);
    QCOMPARE(window->variables().CombineFinished, false);
    QCOMPARE(window->workLists().gathered.questions.size(), 0);

    // Shown again it keeps "Load", which does nothing, and "Another?".
    QCOMPARE(s.open(), window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("Load"));
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Another?"));
    s.clickDone();
    QVERIFY(window->isVisible());
    QVERIFY(QDir(s.fixture.hostPath(NewTestFolder)).isEmpty());

    // Until a later combine, "Another?" removes the highlighted entry.
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.control<combining::WrapButton>("DoneButton")
                ->text()
                .isEmpty()); // "Load" gives way; no name yet
    QVERIFY(clickEntry(s.control<QListWidget>("TestsAdded"), Capitals));
    // The caption alone does not decide what this button does. The reset has cleared
    // CombineFinished, so "Another?" removes the entry here and neither resets nor closes the
    // window.
    s.clickRemove();
    QCOMPARE(s.control<QListWidget>("TestsAdded")->count(), 0);
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Another?"));
    QVERIFY(window->isVisible());
}

void CombineTestsTest::anotherStartsAfreshInTheOpenWindow()
{
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.fixture.writeFile(Multiply, MultiplyBytes);
    CombineTestsWindow *window = s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("First"));
    QVERIFY(s.pick(Capitals));
    s.clickDone();
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Another?"));

    // A highlighted entry is what a plain removal would act on. CombineFinished is still set, so
    // the click must reset the whole window instead, which the cleared name and total show.
    QVERIFY(clickEntry(s.control<QListWidget>("TestsAdded"),
                       Capitals)); // highlighted, yet the window resets
    s.clickRemove();
    QVERIFY(window->isVisible());
    QCOMPARE(s.control<QListWidget>("TestsAdded")->count(), 0);
    QVERIFY(s.control<ui::LineBox>("TestName")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<ui::LineBox>("TestName")), Color::Green);
    QCOMPARE(window->focusWidget(), s.control<ui::LineBox>("TestName"));
    QVERIFY(s.control<QLabel>("TotalQuestions")->text().isEmpty());
    QVERIFY(s.control<combining::WrapButton>("DoneButton")->text().isEmpty());
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::ButtonFace);
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Remove Selected"));
    QCOMPARE(window->variables().CombineFinished, false);
    QCOMPARE(window->variables().TestsCount, 0);
    QCOMPARE(window->variables().TotalCount, 0);

    // The next combine numbers from 1 again and holds only its own questions.
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Second"));
    QVERIFY(s.pick(Multiply));
    s.clickDone();
    // Question 1 is the Multiply question and nothing from Capitals precedes it, so neither the
    // gathered questions nor the running number survived the reset.
    QCOMPARE(s.fixture.readFile(NewTestFolder + QStringLiteral("\\Second.csv")),
             testFileBytes("Second", {{"1", "Multiply : ", "4 x 4", "16"}}));
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QStringLiteral("1"));
}

void CombineTestsTest::driveChangeFollowsTheDriveRule()
{
    Session s;
    s.open();
    platform::Drives::setCurrentFolder(QLatin1Char('z'), QStringLiteral("z:\\tmp"));
    // Drive c: is given a current folder other than its root on purpose: the switch back must show
    // "c:\" all the same, while z: follows the folder remembered for it.
    platform::Drives::setCurrentFolder(QLatin1Char('c'), TestsFolder);

    QVERIFY(s.control<ui::DriveListBox>("Drive1")->setDrive(
        QStringLiteral("z:"))); // another drive: its current folder
    QCOMPARE(s.control<ui::DirListBox>("Dir1")->path(), QStringLiteral("z:\\tmp"));
    QCOMPARE(s.control<ui::FileListBox>("File1")->path(), QStringLiteral("z:\\tmp"));

    QVERIFY(s.control<ui::DriveListBox>("Drive1")->setDrive(
        QStringLiteral("c:"))); // drive c: shows its root
    QCOMPARE(s.control<ui::DirListBox>("Dir1")->path(), QStringLiteral("c:\\"));
    QCOMPARE(s.control<ui::FileListBox>("File1")->path(), QStringLiteral("c:\\"));
}

void CombineTestsTest::anUnreadableDriveFallsBackToDriveC_data()
{
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QString>("folder");
    // With only z: unreadable the window falls back to c: and shows its root, as in a normal
    // change to that drive. With everything unreadable even "c:\" cannot be shown, so the lists
    // stay in "c:\Test" where they were.
    QTest::newRow("drive c: readable") << "z:"
                                       << "c:\\";
    QTest::newRow("drive c: unreadable too") << ""
                                             << "c:\\Test";
}

void CombineTestsTest::anUnreadableDriveFallsBackToDriveC()
{
    QFETCH(QString, unreadable);
    QFETCH(QString, folder);
    Session s;
    s.fixture.writeFile(QStringLiteral("c:\\Test\\a.csv"), CapitalsBytes);
    s.open();
    // Installed after the window is open, so that the first listing succeeds and there is a
    // previous state to fall back on.
    installFiles<UnreadableFolders>(unreadable);
    // The change itself is accepted; the drive box then returns to c: because the folder on z:
    // cannot be read.
    QVERIFY(s.control<ui::DriveListBox>("Drive1")->setDrive(QStringLiteral("z:")));
    QCOMPARE(s.control<ui::DriveListBox>("Drive1")->drive(), QStringLiteral("c:"));
    QCOMPARE(s.control<ui::DirListBox>("Dir1")->path(), folder);
    QCOMPARE(s.control<ui::FileListBox>("File1")->path(), folder);
    if (unreadable.isEmpty())
        QCOMPARE(entries(s.control<ui::FileListBox>("File1")),
                 QStringList{"a.csv"}); // the lists as they were
}

void CombineTestsTest::aListedFileThatFailsIsLeftOutAndNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("vanished");
    QTest::newRow("vanished") << QByteArray() << true;
    QTest::newRow("no longer a test")
        << QByteArray("\"BOR\",\"Multiply\",\"Ann\",\"100\"\r\n\"EOR\",,,\r\n") << false;
    // Cuts the file just before its end record. The question line is still whole, so the test
    // shows that an incomplete file contributes nothing at all, not even the questions that could
    // be read.
    QTest::newRow("ends before its end record")
        << MultiplyBytes.left(MultiplyBytes.indexOf("\"EOT\"")) << false;
}

void CombineTestsTest::aListedFileThatFailsIsLeftOutAndNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, vanished);
    Session s;
    s.fixture.writeFile(Multiply, MultiplyBytes);
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed Set 1"));
    QVERIFY(s.pick(Multiply));
    QVERIFY(s.pick(Capitals));
    // The damage is done after the picks, since a file that is already missing or no test could
    // not get into the list.
    if (vanished)
        QVERIFY(QFile::remove(s.fixture.hostPath(Multiply)));
    else
        s.fixture.writeFile(Multiply, bytes);
    s.clickDone();

    // The failing test is listed first, so a question kept from it would take number 1 and push
    // the Capitals questions to 2 and 3.
    QCOMPARE(s.fixture.readFile(MixedSet1),
             testFileBytes("MixedSet1", {{"1", "The Capital of : ", "Alabama", "Montgomery"},
                                         {"2", "The Capital of : ", "Alaska", "Juneau"}}));
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QStringLiteral("2"));
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("DONE"));
    const ui::StatusNote *note = s.window->statusNote();
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(Multiply));
    QVERIFY(!note->text().contains(Capitals));
    // The window has a fixed size, so a note that reached beyond its edge would be cut off and
    // could not be brought into view.
    QVERIFY(s.window->rect().contains(note->geometry()));
}

void CombineTestsTest::anUnwritableTargetKeepsTheWindowReady_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder missing") << "folder missing";
    QTest::newRow("name refused") << "name refused";
    QTest::newRow("write not completed") << "write not completed";
}

void CombineTestsTest::anUnwritableTargetKeepsTheWindowReady()
{
    QFETCH(QString, fault);
    Session s;
    s.fixture.writeFile(Capitals, CapitalsBytes);
    s.fixture.writeFile(Multiply, MultiplyBytes);
    const bool folderMissing = fault == QLatin1String("folder missing");
    // An older file under the target name lets the test see that a failed save does not damage
    // what was there. It needs the folder, so the missing-folder row goes without it.
    if (!folderMissing)
        s.fixture.writeFile(MixedSet1, "an older test");
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed Set 1"));
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.pick(Multiply));
    if (folderMissing)
        QVERIFY(QDir(s.fixture.hostPath(NewTestFolder)).removeRecursively());
    else
        installFiles<UnwritableFileSystem>(fault == QLatin1String("name refused"));
    s.clickDone();

    const auto &vars = s.window->variables();
    QCOMPARE(vars.CombineFinished, false);
    QCOMPARE(vars.CombineReady, true);
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(),
             QStringLiteral("Start Combine"));
    QCOMPARE(ui::backColor(s.control<combining::WrapButton>("DoneButton")), Color::Green);
    QCOMPARE(s.control<combining::WrapButton>("RemoveSelected")->text(),
             QStringLiteral("Remove Selected"));
    // The name stays as typed, spaces included; the cleaned form goes into the box only once the
    // save has succeeded. The status note does name the cleaned path.
    QCOMPARE(s.control<ui::LineBox>("TestName")->text(), QStringLiteral("Mixed Set 1"));
    QCOMPARE(entries(s.control<QListWidget>("TestsAdded")), (QStringList{Capitals, Multiply}));
    // Both tests had been read before the save failed, yet the total is blank again, so the window
    // does not show a count for a file that was not written.
    QVERIFY(s.control<QLabel>("TotalQuestions")->text().isEmpty());
    QVERIFY(s.window->statusNote()->isVisible());
    QVERIFY(s.window->statusNote()->text().contains(MixedSet1));
    if (folderMissing)
        QVERIFY(!s.fixture.exists(MixedSet1));
    else
        QCOMPARE(s.fixture.readFile(MixedSet1), QByteArray("an older test"));

    // Once the cause is gone, the same click writes the test, each question once.
    platform::services().files = std::make_unique<platform::FileSystem>();
    if (folderMissing)
        QVERIFY(QDir().mkpath(s.fixture.hostPath(NewTestFolder)));
    s.clickDone();
    QCOMPARE(s.fixture.readFile(MixedSet1), MixedSet1Bytes);
    // The total is 3 and not 6: the questions gathered by the failed attempt were discarded before
    // the second one read the tests again.
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QStringLiteral("3"));
    QCOMPARE(s.control<combining::WrapButton>("DoneButton")->text(), QStringLiteral("DONE"));
    // No failure is left on the status line: it confirms the write.
    QCOMPARE(ui::foreColor(s.window->statusNote()), Color::WindowText);
    QVERIFY(s.window->statusNote()->text().startsWith(QStringLiteral("Combined test saved")));
}

// Runs the combine at a large size, 200 x 498 = 99600 questions, and checks each record for its
// place, number and text.
void CombineTestsTest::combinesTwoHundredTestsOf498Questions()
{
    constexpr int Tests = 200;
    constexpr int Questions = 498;
    Session s;
    const QString folder = TestsFolder + QStringLiteral("\\Big");
    for (int t = 0; t < Tests; ++t) {
        QList<testfiles::Record> rows;
        rows.reserve(Questions);
        for (int q = 0; q < Questions; ++q)
            rows.append(testfiles::Record{{QString::number(q + 1), QStringLiteral("T%1 : ").arg(t),
                                           QStringLiteral("%1 x %2").arg(q).arg(t),
                                           QString::number(q * t)}});
        // The number is padded to three digits, giving t000.csv to t199.csv; the same pattern is
        // used below to click the files.
        s.fixture.writeFile(folder + QStringLiteral("\\t%1.csv").arg(t, 3, 10, QLatin1Char('0')),
                            testFileBytes("T", rows));
    }
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Big"));
    // The folder is opened once and the files are then clicked in it; pick() would set the folder
    // again for each of the 200 files.
    QVERIFY(s.control<ui::DirListBox>("Dir1")->setPath(folder));
    for (int t = 0; t < Tests; ++t)
        QVERIFY(clickEntry(s.control<ui::FileListBox>("File1"),
                           QStringLiteral("t%1.csv").arg(t, 3, 10, QLatin1Char('0'))));
    QCOMPARE(s.window->variables().TestsCount, Tests);
    s.clickDone();
    QCOMPARE(s.control<QLabel>("TotalQuestions")->text(), QString::number(Tests * Questions));

    const auto device =
        platform::services().files->openRead(NewTestFolder + QStringLiteral("\\Big.csv"));
    QVERIFY(device);
    testfiles::RecordReader reader(device.get());
    testfiles::Record record;
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
    QVERIFY(record.isHeader());
    QCOMPARE(record[1], QStringLiteral("Big"));
    for (int n = 0; n < Tests * Questions; ++n) {
        // Position n leads back to its source: n = 498 gives t = 1 and q = 0, the first question
        // of the second test. It is expected with number 499 and the fields "T1 : ", "0 x 1" and
        // "0".
        const int t = n / Questions;
        const int q = n % Questions;
        QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
        const testfiles::Record expected{{QString::number(n + 1), QStringLiteral("T%1 : ").arg(t),
                                          QStringLiteral("%1 x %2").arg(q).arg(t),
                                          QString::number(q * t)}};
        // The records are compared directly, and QCOMPARE is called only on a mismatch, where it
        // fails the test and reports the field lists.
        if (record != expected)
            QCOMPARE(record.fields, expected.fields);
    }
    // Exactly one end record must follow the last question and nothing after it; a leftover end
    // record from a source would already have failed in the loop.
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
    QVERIFY(record.holdsEot());
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::EndOfData);
}

void CombineTestsTest::saysWhenExamSettingsAreDropped_data()
{
    QTest::addColumn<QByteArray>("multiplyAfter"); // the lines after Multiply's end line
    QTest::addColumn<bool>("dropped");
    // Capitals carries TimeLimit 30 in each row. The settings survive only when both tests have
    // the same ones; an extra setting in one test, or none in the other, drops them all, including
    // the TimeLimit they share.
    QTest::newRow("the same settings")
        << QByteArray("\"SETTING\",\"TimeLimit\",\"30\"\r\n") << false;
    QTest::newRow("different settings")
        << QByteArray("\"SETTING\",\"TimeLimit\",\"30\"\r\n\"SETTING\",\"Feedback\",\"AtEnd\"\r\n")
        << true;
    QTest::newRow("settings in one test only") << QByteArray() << true;
}

void CombineTestsTest::saysWhenExamSettingsAreDropped()
{
    QFETCH(QByteArray, multiplyAfter);
    QFETCH(bool, dropped);
    Session s;
    // Setting lines stand after the end record, so they can be appended to the finished bytes of a
    // test.
    s.fixture.writeFile(Capitals, CapitalsBytes + "\"SETTING\",\"TimeLimit\",\"30\"\r\n");
    s.fixture.writeFile(Multiply, MultiplyBytes + multiplyAfter);
    s.open();
    QTest::keyClicks(s.control<ui::LineBox>("TestName"), QStringLiteral("Mixed Set 1"));
    QVERIFY(s.pick(Capitals));
    QVERIFY(s.pick(Multiply));
    s.clickDone();

    const QByteArray combined = MixedSet1Bytes;
    // Kept settings are written once, after the end record of the combined file, in the place
    // where the sources have them.
    QCOMPARE(s.fixture.readFile(MixedSet1),
             dropped ? combined : combined + "\"SETTING\",\"TimeLimit\",\"30\"\r\n");
    const QString note = s.window->statusNote()->text();
    QVERIFY2(note.contains(QStringLiteral("Combined test saved")), qPrintable(note));
    QCOMPARE(note.contains(QStringLiteral("different exam settings")), dropped);
    // Dropped settings are mentioned in the note but do not count as a failure, so the text keeps
    // the ordinary colour.
    QCOMPARE(ui::foreColor(s.window->statusNote()), Color::WindowText);
}

// Supplies main() with a GUI application, which the widgets need. The .moc file is included after
// it because the class with Q_OBJECT is defined in a .cpp file, and its meta-object code has to
// see that definition.
QTEST_MAIN(CombineTestsTest)
#include "tst_combinetests.moc"
