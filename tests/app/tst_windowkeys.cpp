// The windows beside the main window by keyboard: the picker, the test creator, the combine
// window and About, and the main window coming back when one of them goes.

#include "app/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "progress/ResultsBrowser.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvin;
using quorvin::testing::focusName;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

// Sends the key to whatever has the focus at that moment, as a real key press would go, so a test
// can walk from box to box. With no focus anywhere the key is dropped.
void type(Qt::Key key)
{
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, key);
}

// The running program with its main window active and the focus in the name box.
struct ActiveProgram
{
    // Waits until the window is active, since QApplication::focusWidget() is null while no window
    // of the program is active, and type() would then drop its keys.
    ActiveProgram()
    {
        fixture.start();
        window = fixture.mainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Triggers the menu entry by its object name, without opening the menu, so the focus stays in
    // the name box until the new window takes it.
    void choose(const char *entry) { named<QAction>(window, entry)->trigger(); }

    ProgramFixture fixture;
    app::QuorvinWindow *window = nullptr;
};

// Tab until the named control has the focus; false when it never comes.
bool tabTo(const QString &name)
{
    // Thirty presses at most, so a control outside the tab order ends in false and not in an
    // endless loop. Nothing is pressed when the focus is already there.
    for (int i = 0; i < 30 && focusName() != name; ++i)
        type(Qt::Key_Tab);
    return focusName() == name;
}

} // namespace

class WindowKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutClosesByEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // About opens with its focus on "Close"; either key closes it, and the main window is
    // active again with the focus where it was.
    void aboutClosesByEnterAndEscape()
    {
        QFETCH(int, key);
        ActiveProgram program;
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        program.choose("mnuAboutItem");
        app::AboutWindow *about = Program::instance()->about();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(focusName(), QStringLiteral("AboutClose"));
        type(Qt::Key(key));
        QVERIFY(!about->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
    }

    // In the picker: arrows choose a drive, Enter opens a folder, Escape closes the window
    // as its close box does.
    void pickerByKeys()
    {
        ActiveProgram program;
        // Written before the picker opens, so that Inner is among the folders it lists. The
        // content can be empty, as the file is only counted in the list and not picked.
        program.fixture.writeFile("c:\\Test\\Tests\\Inner\\Keys.csv", "");
        program.choose("mnuOpenTestItem");
        picking::LoadTestFileWindow *picker = Program::instance()->existingLoadTestFile();
        QVERIFY(QTest::qWaitForWindowActive(picker));
        auto *drives = named<ui::DriveListBox>(picker, "Drive1");
        auto *folders = named<ui::DirListBox>(picker, "Dir1");
        QCOMPARE(focusName(), QStringLiteral("File1"));

        QVERIFY(tabTo("Dir1"));
        QCOMPARE(folders->path(), QStringLiteral("c:\\Test\\Tests"));
        const auto inner = folders->findItems("Inner", Qt::MatchEndsWith); // indented by depth
        QCOMPARE(inner.size(), 1);
        // Where Inner stands in the list is not assumed. The check inside the loop makes each Down
        // move the current row; without it a list stuck at its last row would loop forever.
        while (folders->currentItem() != inner.first()) {
            const QListWidgetItem *before = folders->currentItem();
            type(Qt::Key_Down);
            QVERIFY(folders->currentItem() != before);
        }
        type(Qt::Key_Return);
        QCOMPARE(folders->path(), QStringLiteral("c:\\Test\\Tests\\Inner"));
        QCOMPARE(named<ui::FileListBox>(picker, "File1")->count(), 1);

        QVERIFY(tabTo("Drive1"));
        const QString first = drives->currentText();
        type(Qt::Key_Down);
        QVERIFY(drives->currentText() != first);
        QCOMPARE(folders->path().left(2), drives->currentText().left(2));
        type(Qt::Key_Up);
        QCOMPARE(drives->currentText(), first);
        // Coming back to the drive lands in its root, not in the Inner folder opened before.
        QCOMPARE(folders->path(), QStringLiteral("c:\\"));

        type(Qt::Key_Escape);
        QTRY_VERIFY(!Program::instance()->existingLoadTestFile()); // closed, so destroyed
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
    }

    // Enter or Space on a listed file adds it, as a click does; Escape closes the window.
    void combineWindowByKeys()
    {
        ActiveProgram program;
        testing::writeTestFile(program.fixture, "c:\\Test\\Keys.csv", "Keys", 6);
        program.choose("mnuCombineTestsItem");
        combining::CombineTestsWindow *combine = Program::instance()->existingCombineTests();
        QVERIFY(QTest::qWaitForWindowActive(combine));
        auto *added = named<QListWidget>(combine, "TestsAdded");
        QVERIFY(tabTo("File1"));
        // No row is chosen here: Enter acts on the row that is current once the focus reaches the
        // list.
        type(Qt::Key_Return);
        QCOMPARE(added->count(), 1);
        // Space adds the same file a second time; a repeat is kept, not merged, so the count goes
        // from 1 to 2.
        type(Qt::Key_Space);
        QCOMPARE(added->count(), 2);
        QVERIFY(added->item(1)->text().endsWith("Keys.csv"));

        type(Qt::Key_Escape);
        QTRY_VERIFY(!Program::instance()->existingCombineTests());
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
    }

    // The Next row goes on to fill in a whole question, which the button stores. The empty fluid
    // part of the DONE row makes the test stop after the stationary part and press Done with
    // nothing stored before.
    void creatorEnterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<QString>("button");
        QTest::newRow("Next") << "Alabama"
                              << "NextQuestion";
        QTest::newRow("DONE") << ""
                              << "Done";
    }

    void creatorEnterPressesTheFocusedButton()
    {
        QFETCH(QString, fluid);
        QFETCH(QString, button);
        ActiveProgram program;
        program.choose("mnuMakeTestItem");
        authoring::TestCreatorWindow *creator = Program::instance()->testCreator();
        QVERIFY(QTest::qWaitForWindowActive(creator));
        QCOMPARE(focusName(), QStringLiteral("TestName"));
        QTest::keyClicks(QApplication::focusWidget(), "Quiz");
        type(Qt::Key_Return); // on to the stationary part
        QTest::keyClicks(QApplication::focusWidget(), "The Capital of : ");
        if (!fluid.isEmpty()) {
            type(Qt::Key_Return); // on to the fluid part
            QTest::keyClicks(QApplication::focusWidget(), fluid);
            // Set directly, because Enter pressed in the answer box would store the question
            // itself, and the button is what is tested here.
            named<ui::TextBox>(creator, "Answer")->setText("Montgomery");
        }
        auto *target = named<QPushButton>(creator, button);
        QVERIFY(target->isEnabled());
        target->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Return);
        // Done writes the file under the typed name, Quiz giving Quiz.csv, and only hides the
        // creator, so the pointer can still be asked.
        if (button == "Done") {
            QVERIFY(program.fixture.exists("c:\\Test\\Tests\\NewTest\\Quiz.csv"));
            QVERIFY(!creator->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(program.window));
            QCOMPARE(focusName(), QStringLiteral("Text1"));
        } else {
            // NextSlot() is 0 with nothing stored and goes up as a question is stored, so 1 means
            // that Enter stored one question and not two.
            QCOMPARE(creator->NextSlot(), 1);
        }
    }

    void creatorEscapeClosesOnlyAnEmptyWindow_data()
    {
        QTest::addColumn<QString>("box"); // the box typed into; empty: none
        QTest::addColumn<bool>("store");  // a question stored, its boxes emptied again
        QTest::addColumn<bool>("closes");
        // The single row that closes. Each row below leaves one kind of work behind, so a kind
        // that Escape overlooks shows up under its own name.
        QTest::newRow("nothing typed") << "" << false << true;
        QTest::newRow("a name") << "TestName" << false << false;
        QTest::newRow("a stationary part") << "QuestionStationary" << false << false;
        QTest::newRow("an answer") << "Answer" << false << false;
        QTest::newRow("a stored question") << "" << true << false;
    }

    // The close box throws the work away, so Escape closes only a window that holds none.
    void creatorEscapeClosesOnlyAnEmptyWindow()
    {
        QFETCH(QString, box);
        QFETCH(bool, store);
        QFETCH(bool, closes);
        ActiveProgram program;
        program.choose("mnuMakeTestItem");
        authoring::TestCreatorWindow *creator = Program::instance()->testCreator();
        QVERIFY(QTest::qWaitForWindowActive(creator));
        if (store) {
            // Nothing is typed first, so the stored question leaves no text in the boxes and only
            // the stored slot can keep the window open.
            named<QWidget>(creator, "Answer")->setFocus();
            type(Qt::Key_Return); // Enter in the answer box stores a question
            QCOMPARE(creator->NextSlot(), 1);
        }
        if (!box.isEmpty()) {
            named<QWidget>(creator, box)->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), "x");
        }
        type(Qt::Key_Escape);
        if (closes) {
            // Closing by Escape destroys the creator, and testCreator() then gives null; the local
            // pointer must not be used after this.
            QTRY_VERIFY(!Program::instance()->testCreator());
            QVERIFY(QTest::qWaitForWindowActive(program.window));
            QCOMPARE(focusName(), QStringLiteral("Text1"));
        } else {
            QVERIFY(creator->isVisible());
            // Staying open is not enough: a stored question must survive the Escape, and none may
            // be added by it.
            QCOMPARE(creator->NextSlot(), store ? 1 : 0);
        }
    }

    void enterPressesTheFocusedButton_data()
    {
        // Chooses the setup branch in the test: a name other than "Quorvin" and "CombineTests"
        // falls through to the results browser, so a row for a further window needs a branch of
        // its own.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("Close in review") << "Quorvin"
                                         << "CompleteButton";
        QTest::newRow("Start Combine") << "CombineTests"
                                       << "DoneButton";
        QTest::newRow("Remove Selected") << "CombineTests"
                                         << "RemoveSelected";
        QTest::newRow("results Read Again") << "ResultsBrowser"
                                            << "ReadAgain";
        QTest::newRow("results Forget Added Folders") << "ResultsBrowser"
                                                      << "ForgetFolders";
    }

    // Enter on the focused push button presses it once, as Space does, whatever window it is
    // in.
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        testing::StartedRun run(testing::capitalsQuestions());
        testing::writeTestFile(run.fixture, "c:\\Test\\Keys.csv", "Keys", 6);
        QWidget *shown = nullptr;
        if (window == "Quorvin") {
            QVERIFY(run.answerAll(
                {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento", "Denver"}));
            shown = run.window;
        } else if (window == "CombineTests") {
            named<QAction>(run.window, "mnuCombineTestsItem")->trigger();
            shown = Program::instance()->existingCombineTests();
            // One setup serves both combine rows: a name and an added file give DoneButton
            // something to combine, and the current row in TestsAdded gives RemoveSelected
            // something to remove.
            QTest::keyClicks(named<QWidget>(shown, "TestName"), QStringLiteral("Mixed"));
            auto *files = named<QListWidget>(shown, "File1");
            QVERIFY(files->count() > 0);
            files->setCurrentRow(0);
            QTest::keyClick(files, Qt::Key_Return); // listed: "Start Combine"
            auto *added = named<QListWidget>(shown, "TestsAdded");
            added->setCurrentRow(0);
        } else {
            shown = Program::instance()->showResultsBrowser();
        }
        QVERIFY(shown);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto *pushButton = named<QPushButton>(shown, button);
        QVERIFY(pushButton->isVisible() && pushButton->isEnabled());
        pushButton->setFocus();
        QCOMPARE(focusName(), button);
        // Counts from here on only, so presses during the setup do not matter. A count of 0 would
        // mean that Enter did not press the button, 2 that one key press was answered twice.
        QSignalSpy pressed(pushButton, &QPushButton::clicked);
        type(Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
    }

    // The help page's Keyboard section names every key the windows answer.
    void helpPageListsEveryKey()
    {
        QFile page(app::HelpPage::url().toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("<h2 id=\"keys\">"));
        QVERIFY(start >= 0);
        // The search for the next heading starts at start + 1, or it would find the section's own.
        // With headings at 1000 and 1600 the section is the 600 characters between.
        const QString section =
            text.mid(start, text.indexOf(QStringLiteral("<h2"), start + 1) - start);
        // Matched as markup: the closing tag keeps a key such as "Up" or "Space" from being found
        // in running text, and the digits are checked as the range 1 to 4 in one piece.
        for (const char *key : {"Alt+F", "Tab", "1</span> to <span class=\"key\">4", "keypad",
                                "Up</span>", "Down</span>", "Left</span>", "Right</span>",
                                "Enter</span>", "Space</span>", "Escape</span>"})
            QVERIFY2(section.contains(QLatin1String(key)), key);
    }
};

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
