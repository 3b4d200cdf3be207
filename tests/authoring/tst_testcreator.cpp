/*
 * Drives the test creator window through a running program with simulated keys, clicks and menu
 * triggers, then checks the window's state and the bytes of the CSV file it leaves behind. Each
 * test function builds its own ProgramFixture, starts it, opens the window from the main window's
 * menu and finds widgets by object name. Questions go from the text boxes into the window's stored
 * test and its four lists, and "Done" turns them into a file under one fixed folder. A replaceable
 * file system lets one test make that last step fail. Expected files are spelled out as literal
 * lines, so a change in quoting, line ends or name cleaning shows up here.
 */
#include "app/AboutWindow.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "platform/Services.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestContent.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace quorvin;
using quorvin::authoring::TestCreatorWindow;
using quorvin::testfiles::TestQuestion;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

// A drive-style path as the program itself uses it, not a path on the machine running the tests.
// Use fixture.hostPath() on it before handing it to QDir.
const QString NewTestFolder = QStringLiteral("c:\\Test\\Tests\\NewTest");

// Returns a drive-style path too, so the result suits fixture.readFile(), fixture.exists() and the
// file service. For example, "Parts.csv" becomes "c:\Test\Tests\NewTest\Parts.csv".
QString newTest(const QString &fileName)
{
    return NewTestFolder + QLatin1Char('\\') + fileName;
}

// A file system that fails the way a full disk or a folder that refuses new files does.
class FailingFileSystem : public platform::FileSystem
{
public:
    enum class Fault
    {
        None,         // the real file system (a test removes the folder itself)
        Refused,      // the file cannot be created at all
        FullMidWrite, // the disk fills up halfway through the text
    };

    explicit FailingFileSystem(Fault fault) : m_fault(fault) {}

    // Failure shows up at two different stages: a null result means there is no file to write to,
    // while a HalfWritten result looks usable until write() is called. The code under test has to
    // handle both.
    std::unique_ptr<platform::OutputFile> createNew(const QString &drivePath) override
    {
        if (m_fault == Fault::None)
            return platform::FileSystem::createNew(drivePath);
        if (m_fault == Fault::Refused)
            return nullptr;
        auto real = platform::FileSystem::createNew(drivePath);
        // A null from the real file system is passed on instead of being wrapped, so HalfWritten
        // can rely on m_real being set.
        return real ? std::make_unique<HalfWritten>(std::move(real)) : nullptr;
    }

private:
    // Stands between the caller and a real output file, which it owns. The real file receives some
    // bytes but is never committed through this wrapper.
    class HalfWritten : public platform::OutputFile
    {
    public:
        explicit HalfWritten(std::unique_ptr<platform::OutputFile> real) : m_real(std::move(real))
        {}
        bool write(const QByteArray &bytes) override
        {
            // Integer division rounds down, so 101 bytes would send 50 to the real file. Its
            // result is ignored because the outcome reported to the caller is failure either way.
            m_real->write(bytes.left(bytes.size() / 2));
            return false;
        }
        // The commit is not forwarded to m_real. A caller that ignored the failed write() and
        // committed anyway would still be told that it failed, and the half text would not be put
        // in place.
        bool commit() override { return false; }
        QString errorString() const override { return QStringLiteral("No space left on device"); }

    private:
        std::unique_ptr<platform::OutputFile> m_real;
    };

    Fault m_fault;
};

} // namespace

// Lets the enum travel inside a QVariant, which is how addColumn() and QFETCH carry table values.
// The macro has to stand outside any namespace and after the enum is fully defined.
Q_DECLARE_METATYPE(FailingFileSystem::Fault)

class TestCreatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data is
    // not a test itself: it fills the table for the slot of the same name, which then runs once
    // per row with a fresh fixture.
    void opensFromMakeTestInItsOpeningState();
    void makeTestWhileVisibleChangesNothing();
    void workedExampleIsWrittenToTheByte();
    void doneBeforeAnyQuestionWritesHeaderAndEnd();
    void feedbackSelectsTheFirstRowHoldingTheLastText_data();
    void feedbackSelectsTheFirstRowHoldingTheLastText();
    void partsAreWrittenAsTyped_data();
    void partsAreWrittenAsTyped();
    void namesAreCleanedIntoTheFileName_data();
    void namesAreCleanedIntoTheFileName();
    void namesCleaningAlikeWriteOneFileTheLaterWins();
    void pastedLineBreaksAreRemoved_data();
    void pastedLineBreaksAreRemoved();
    void nameBoxLosesLineBreaksAtItsNextKey();
    void enterInTheAnswerBoxStoresEvenWithEmptyBoxes();
    void enterMovesOnThroughTheBoxes_data();
    void enterMovesOnThroughTheBoxes();
    void buttonsFollowTheKeys_data();
    void buttonsFollowTheKeys();
    void reUseDecidesWhatStaysAfterStoring_data();
    void reUseDecidesWhatStaysAfterStoring();
    void leavingReturnsToTheOpeningState_data();
    void leavingReturnsToTheOpeningState();
    void closeBoxDiscardsTheWindow();
    void helpMenuOpensTheHelpPageAndAbout();
    void failedWriteKeepsTheQuestionsAndSaysWhere_data();
    void failedWriteKeepsTheQuestionsAndSaysWhere();
    void aTypedTestReadsBackAsATest();

private:
    // Opens the test creator the way a teacher does: "Make Test" in the main window.
    static TestCreatorWindow *makeTest(ProgramFixture &fixture)
    {
        // The window is asked for only after the trigger, because the action is what creates or
        // shows it. The pointer may be the same as from an earlier call: a window that was merely
        // hidden is reused, while a closed one is replaced.
        named<QAction>(fixture.mainWindow(), "mnuMakeTestItem")->trigger();
        return Program::instance()->testCreator();
    }

    // Sends one key event per character, so the window's per-key handling runs as it would for a
    // user. The text is added at the caret and does not replace what the box already holds.
    static void type(QWidget *box, const QString &keys) { QTest::keyClicks(box, keys); }
    // Sends Return straight to the given box, whether or not that box has the focus.
    static void enter(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }

    // Types the three parts of a question into their boxes.
    static void typeQuestion(TestCreatorWindow *window, const QString &stationary,
                             const QString &fluid, const QString &answer)
    {
        // Nothing is stored by this alone; the caller follows it with the "NextQuestion" button or
        // Enter in the answer box. As typing adds to existing text, calling it again while the
        // stationary part is being kept would double that part.
        type(named<ui::TextBox>(window, "QuestionStationary"), stationary);
        type(named<ui::TextBox>(window, "QuestionFluid"), fluid);
        type(named<ui::TextBox>(window, "Answer"), answer);
    }

    static QStringList entries(const QListWidget *list)
    {
        // Collects the texts from the top row down, so a comparison checks order and count as well
        // as content.
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static QByteArray lines(const QStringList &texts)
    {
        // Builds the expected file content with CR LF after every line, the last one included:
        // {"a", "b"} gives "a\r\nb\r\n". A file without the final line break therefore fails the
        // comparison.
        QByteArray bytes;
        for (const QString &text : texts)
            bytes += text.toLatin1() + "\r\n";
        return bytes;
    }

    static void paste(QWidget *box, const QString &text)
    {
        // Goes through the real clipboard and the paste shortcut, not setText(), so the box's own
        // handling of pasted text is what gets tested. Whatever the clipboard held before is
        // replaced.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};

void TestCreatorTest::opensFromMakeTestInItsOpeningState()
{
    ProgramFixture fixture;
    fixture.start();
    // The window must not exist before the menu item is used; the program makes it on demand.
    QVERIFY(!Program::instance()->testCreator());
    TestCreatorWindow *window = makeTest(fixture);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("TestCreator"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Test Creator for Quorvin"));
    QVERIFY(window->isVisible());
    QCOMPARE(named<QLabel>(window, "Label11")->text(),
             QStringLiteral("Double quotes (\") will be replaced with single (')."));
    QCOMPARE(named<QLabel>(window, "Label12")->text(),
             QStringLiteral("( saved in \"c:\\Test\\Tests\\NewTest\" folder  )"));
    QCOMPARE(named<QLabel>(window, "Label7")->text(),
             QStringLiteral("Test Name - characters not allowed:   \\/:*?\"<>| "));
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("1"));
    // NextSlot() counts from 0 and the label from 1, so the label reads one more than the slot:
    // slot 0 goes with "1" here, and slot 1 with "2" after one question is stored.
    QCOMPARE(window->NextSlot(), 0);
    QVERIFY(named<QCheckBox>(window, "Check1")->isChecked());
    QVERIFY(!named<QPushButton>(window, "NextQuestion")->isEnabled());
    QVERIFY(!named<QPushButton>(window, "Done")->isEnabled());
    // focusWidget() reports the child that would get the focus within this window, so the check
    // does not depend on the desktop actually activating the window.
    QCOMPARE(window->focusWidget(), named<ui::LineBox>(window, "TestName"));
    for (const QListWidget *list :
         {named<QListWidget>(window, "Data1"), named<QListWidget>(window, "Data2"),
          named<QListWidget>(window, "Data3"), named<QListWidget>(window, "Data4")})
        QCOMPARE(list->count(), 0);

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what make the window impossible to resize, in line with
    // the missing maximize button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->centralWidget()->size(), QSize(709, 567));

    QCOMPARE(named<QMenu>(window, "mnuFileItem")->title(), QStringLiteral("&File"));
    QCOMPARE(named<QAction>(window, "mnuCombineTestsItem")->text(),
             QStringLiteral("&Combine Tests"));
    QCOMPARE(named<QAction>(window, "mnuExitItem")->text(), QStringLiteral("E&xit"));
    QCOMPARE(named<QMenu>(window, "mnuHelpItem")->title(), QStringLiteral("&Help"));
    QCOMPARE(named<QAction>(window, "mnuReadmeItem")->text(), QStringLiteral("&Read Me"));
    QCOMPARE(named<QAction>(window, "mnuAboutItem")->text(), QStringLiteral("A&bout"));
}

void TestCreatorTest::makeTestWhileVisibleChangesNothing()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Caps"));
    typeQuestion(window, QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                 QStringLiteral("Montgomery"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    // Leaves a second question half typed on purpose. Using the menu item again must keep both the
    // stored question and this unfinished text, not just bring back the same window object.
    type(named<ui::TextBox>(window, "QuestionFluid"), QStringLiteral("Alaska"));

    QCOMPARE(makeTest(fixture), window);
    QCOMPARE(window->NextSlot(), 1);
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("2"));
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QStringLiteral("Caps"));
    QCOMPARE(named<ui::TextBox>(window, "QuestionFluid")->text(), QStringLiteral("Alaska"));
    QCOMPARE(window->test().questions,
             (QList<TestQuestion>{{"The Capital of : ", "Alabama", "Montgomery", {}}}));
}

void TestCreatorTest::workedExampleIsWrittenToTheByte()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    // The blank and the question mark are there to be removed: the file and its header say
    // "Capitals1", while the window holds the name as typed until "Done" is clicked.
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Capitals 1?"));
    typeQuestion(window, QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                 QStringLiteral("Montgomery"));
    QVERIFY(named<QPushButton>(window, "NextQuestion")->isEnabled());
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    // Only the fluid part and the answer are typed for the second question, because the ticked
    // "Check1" leaves the stationary part in its box. The double quotes stay as typed in the list
    // and in the stored question, and become single quotes only in the file.
    type(named<ui::TextBox>(window, "QuestionFluid"), QStringLiteral("Alaska (\"AK\")"));
    type(named<ui::TextBox>(window, "Answer"), QStringLiteral("Juneau"));
    // The first question was stored with the button and this one with Enter, so both ways of
    // storing are covered and must give the same kind of entry.
    enter(named<ui::TextBox>(window, "Answer"));

    QCOMPARE(entries(named<QListWidget>(window, "Data1")), (QStringList{"1", "2"}));
    QCOMPARE(entries(named<QListWidget>(window, "Data2")),
             (QStringList{"The Capital of : ", "The Capital of : "}));
    QCOMPARE(entries(named<QListWidget>(window, "Data3")),
             (QStringList{"Alabama", "Alaska (\"AK\")"}));
    QCOMPARE(entries(named<QListWidget>(window, "Data4")), (QStringList{"Montgomery", "Juneau"}));
    QCOMPARE(named<QListWidget>(window, "Data3")->currentRow(), 1);
    // The name is still uncleaned at this point, which shows that cleaning belongs to "Done" and
    // not to typing or storing.
    QCOMPARE(window->test().name, QStringLiteral("Capitals 1?"));
    QCOMPARE(window->test().questions,
             (QList<TestQuestion>{{"The Capital of : ", "Alabama", "Montgomery", {}},
                                  {"The Capital of : ", "Alaska (\"AK\")", "Juneau", {}}}));
    QCOMPARE(named<ui::TextBox>(window, "Answer")->text(), QString());
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("3"));
    QVERIFY(named<QPushButton>(window, "Done")->isEnabled());
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);

    const QByteArray expected =
        lines({"\"BOT\",\"Capitals1\",\"Question\",\"Answer\"",
               "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"",
               "\"2\",\"The Capital of : \",\"Alaska ('AK')\",\"Juneau\"", "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(newTest(QStringLiteral("Capitals1.csv"))), expected);
    // Listing the folder also catches leftovers, such as a temporary file or a second file under
    // the uncleaned name.
    QCOMPARE(QDir(fixture.hostPath(NewTestFolder)).entryList(QDir::Files),
             QStringList{"Capitals1.csv"});
    // A successful "Done" both hides the window and empties it. The pointer stays valid, so the
    // checks below look at the same window and prove that it was reset, not replaced.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->NextSlot(), 0);
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("1"));
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QString());
    QCOMPARE(named<ui::TextBox>(window, "QuestionStationary")->text(), QString());
    QCOMPARE(named<QListWidget>(window, "Data1")->count(), 0);
    QCOMPARE(window->test(), testfiles::TestContent());
    QVERIFY(!named<QPushButton>(window, "Done")->isEnabled());
    QCOMPARE(window->focusWidget(), named<ui::LineBox>(window, "TestName"));
    QVERIFY(window->statusNote()->text().isEmpty());
}

void TestCreatorTest::doneBeforeAnyQuestionWritesHeaderAndEnd()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Empty"));
    // Two keys are needed before "Done" turns on. This text is never stored as a question, so it
    // must not appear in the file, which holds just the header and the end line.
    type(named<ui::TextBox>(window, "QuestionStationary"), QStringLiteral("Th"));
    QVERIFY(named<QPushButton>(window, "Done")->isEnabled());
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);
    const QByteArray expected = lines({"\"BOT\",\"Empty\",\"Question\",\"Answer\"", "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(newTest(QStringLiteral("Empty.csv"))), expected);
}

void TestCreatorTest::feedbackSelectsTheFirstRowHoldingTheLastText_data()
{
    QTest::addColumn<int>("stored");
    // Each list looks up the text it was last given and selects the first row that matches, which
    // need not be the newest row. With three questions the last is Other, A, x: "3" and "Other"
    // are first found in row 2, but "A" and "x" already stand in row 0, giving 2, 2, 0, 0.
    QTest::addColumn<QList<int>>("currentRows"); // of Data1 to Data4
    QTest::newRow("one question") << 1 << QList<int>{0, 0, 0, 0};
    QTest::newRow("stationary part repeated") << 2 << QList<int>{1, 0, 1, 1};
    QTest::newRow("fluid part and answer repeated") << 3 << QList<int>{2, 2, 0, 0};
}

void TestCreatorTest::feedbackSelectsTheFirstRowHoldingTheLastText()
{
    QFETCH(int, stored);
    QFETCH(QList<int>, currentRows);
    const QList<TestQuestion> questions = {
        {"Cap", "A", "x", {}}, {"Cap", "B", "y", {}}, {"Other", "A", "x", {}}};
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    for (int slot = 0; slot < stored; ++slot) {
        const TestQuestion &question = questions.at(slot);
        // setText() replaces the content, which matters because the ticked "Check1" keeps the
        // stationary part. Typing "Cap" for the second question would give "CapCap".
        named<ui::TextBox>(window, "QuestionStationary")->setText(question.stationary);
        named<ui::TextBox>(window, "QuestionFluid")->setText(question.fluid);
        named<ui::TextBox>(window, "Answer")->setText(question.answer);
        enter(named<ui::TextBox>(window, "Answer"));
    }
    QCOMPARE(window->test().questions, questions.first(stored));
    const QStringList lists = {"Data1", "Data2", "Data3", "Data4"};
    for (int field = 0; field < 4; ++field) {
        const auto *list = named<QListWidget>(window, lists.at(field));
        QStringList shown;
        for (int slot = 0; slot < stored; ++slot) {
            const TestQuestion &question = questions.at(slot);
            // Builds the four texts of one question in the order of Data1 to Data4 and picks the
            // one for this list. Slot 1 gives "2", "Cap", "B", "y", so field 2 yields "B".
            shown << QStringList{QString::number(slot + 1), question.stationary, question.fluid,
                                 question.answer}
                         .at(field);
        }
        QCOMPARE(entries(list), shown);
        QCOMPARE(list->currentRow(), currentRows.at(field));
    }
}

void TestCreatorTest::partsAreWrittenAsTyped_data()
{
    QTest::addColumn<QString>("stationary");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("comma kept inside quotes")
        << "Capital of : "
        << "France"
        << "Paris, France"
        << "\"1\",\"Capital of : \",\"France\",\"Paris, France\"";
    // Double quotes enclose the fields in the file, so one inside a part is turned into a single
    // quote instead of being escaped. The comma in the row above needs no change, because the
    // enclosing quotes protect it.
    QTest::newRow("double quotes become single in every part")
        << "Say \"hi\""
        << "\"x\""
        << "a \"b\""
        << "\"1\",\"Say 'hi'\",\"'x'\",\"a 'b'\"";
    QTest::newRow("single quote unchanged") << "It's"
                                            << "O'Hare"
                                            << "'"
                                            << "\"1\",\"It's\",\"O'Hare\",\"'\"";
    // The end line starts with "EOT" as its first field. A part with the same text comes after the
    // question number, so it is written like any other.
    QTest::newRow("EOT as a part is plain text") << "EOT"
                                                 << "EOT"
                                                 << "EOT"
                                                 << "\"1\",\"EOT\",\"EOT\",\"EOT\"";
    QTest::newRow("blanks kept at both ends") << "  lead"
                                              << "trail  "
                                              << " both "
                                              << "\"1\",\"  lead\",\"trail  \",\" both \"";
}

void TestCreatorTest::partsAreWrittenAsTyped()
{
    QFETCH(QString, stationary);
    QFETCH(QString, fluid);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Parts"));
    typeQuestion(window, stationary, fluid, answer);
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);
    const QByteArray expected =
        lines({"\"BOT\",\"Parts\",\"Question\",\"Answer\"", line, "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(newTest(QStringLiteral("Parts.csv"))), expected);
}

void TestCreatorTest::namesAreCleanedIntoTheFileName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("header");
    QTest::newRow("blanks") << "My Test 2"
                            << "MyTest2.csv"
                            << "\"BOT\",\"MyTest2\",\"Question\",\"Answer\"";
    QTest::newRow("separators") << "a/b:c"
                                << "abc.csv"
                                << "\"BOT\",\"abc\",\"Question\",\"Answer\"";
    QTest::newRow("every left-out character") << "x\\/:*?\"<>| y"
                                              << "xy.csv"
                                              << "\"BOT\",\"xy\",\"Question\",\"Answer\"";
    QTest::newRow("other characters stay") << "Tom's (1-2) [b];c"
                                           << "Tom's(1-2)[b];c.csv"
                                           << "\"BOT\",\"Tom's(1-2)[b];c\",\"Question\",\"Answer\"";
    // Three blanks are enough for the window to accept the name, yet cleaning removes them all.
    // The result is an empty name in the header and a file called just ".csv".
    QTest::newRow("nothing left") << "   "
                                  << ".csv"
                                  << "\"BOT\",\"\",\"Question\",\"Answer\"";
}

void TestCreatorTest::namesAreCleanedIntoTheFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, header);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), typed);
    // One character per part is enough here: "Done" turns on because a question has been stored
    // while the stationary part is kept, even though "S" alone, typed into a fresh window, would
    // not turn it on.
    typeQuestion(window, QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("A"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);
    // QDir::Hidden is needed for the row that ends up as ".csv", since a name starting with a dot
    // counts as hidden on Unix-like systems and would be left out of the listing.
    QCOMPARE(QDir(fixture.hostPath(NewTestFolder)).entryList(QDir::Files | QDir::Hidden),
             QStringList{file});
    const QByteArray expected = lines({header, "\"1\",\"S\",\"F\",\"A\"", "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(newTest(file)), expected);
}

void TestCreatorTest::namesCleaningAlikeWriteOneFileTheLaterWins()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("My Test"));
    typeQuestion(window, QStringLiteral("S"), QStringLiteral("first"), QStringLiteral("A"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);

    // "Done" hid the window, so it has to be opened again before the second test can be typed.
    window = makeTest(fixture);
    // "My Test" and "My?Test" both clean to "MyTest", so the second test goes to the same file. It
    // replaces the content completely: the expected text has only the question with "second",
    // numbered 1 again, and nothing of the first.
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("My?Test"));
    typeQuestion(window, QStringLiteral("S"), QStringLiteral("second"), QStringLiteral("A"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);

    QCOMPARE(QDir(fixture.hostPath(NewTestFolder)).entryList(QDir::Files),
             QStringList{"MyTest.csv"});
    const QByteArray expected = lines({"\"BOT\",\"MyTest\",\"Question\",\"Answer\"",
                                       "\"1\",\"S\",\"second\",\"A\"", "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(newTest(QStringLiteral("MyTest.csv"))), expected);
}

void TestCreatorTest::pastedLineBreaksAreRemoved_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("stationary, CR LF") << "QuestionStationary"
                                       << "pa\r\nrt";
    QTest::newRow("fluid, LF") << "QuestionFluid"
                               << "pa\nrt";
    // Mixes single CR, CR LF and LF, at the start, in the middle and at the end. Each break
    // character goes and nothing takes its place, so "part" remains.
    QTest::newRow("answer, CR and several") << "Answer"
                                            << "\npa\r\r\nrt\n";
}

void TestCreatorTest::pastedLineBreaksAreRemoved()
{
    QFETCH(QString, boxName);
    QFETCH(QString, pasted);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    auto *target = named<ui::TextBox>(window, boxName);
    // Text before the paste shows that the pasted part is inserted at the caret and that cleaning
    // the box does not lose what was already there.
    type(target, QStringLiteral("<"));
    paste(target, pasted);
    QCOMPARE(target->text(), QStringLiteral("<part"));
    // The caret stays after the pasted text, so typing goes on where it should.
    type(target, QStringLiteral(">"));
    QCOMPARE(target->text(), QStringLiteral("<part>"));
}

void TestCreatorTest::nameBoxLosesLineBreaksAtItsNextKey()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    paste(named<ui::LineBox>(window, "TestName"), QStringLiteral("My\r\nTest"));
    // Unlike the question boxes, the name box keeps pasted line breaks for the moment. They go
    // when the next key is handled, and that key must still land at the end: "MyTest" plus "s".
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QStringLiteral("My\r\nTest"));
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("s"));
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QStringLiteral("MyTests"));
}

void TestCreatorTest::enterInTheAnswerBoxStoresEvenWithEmptyBoxes()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    QVERIFY(!named<QPushButton>(window, "NextQuestion")->isEnabled());
    // Enter in the answer box does not depend on the button, which was just seen to be disabled.
    // An entirely empty question is stored and counted like any other.
    enter(named<ui::TextBox>(window, "Answer"));
    QCOMPARE(window->NextSlot(), 1);
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("2"));
    QCOMPARE(window->test().questions, QList<TestQuestion>{TestQuestion()});
    QCOMPARE(named<ui::TextBox>(window, "Answer")->text(), QString());
}

void TestCreatorTest::enterMovesOnThroughTheBoxes_data()
{
    QTest::addColumn<QString>("stationaryBefore");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // From the name box, Enter skips the stationary box if that already has text. The answer box
    // has no row, because Enter there stores the question instead of moving on.
    QTest::newRow("name, no stationary part") << ""
                                              << "TestName"
                                              << "QuestionStationary";
    QTest::newRow("name, stationary part there") << "S"
                                                 << "TestName"
                                                 << "QuestionFluid";
    QTest::newRow("stationary") << "S"
                                << "QuestionStationary"
                                << "QuestionFluid";
    QTest::newRow("fluid") << "S"
                           << "QuestionFluid"
                           << "Answer";
}

void TestCreatorTest::enterMovesOnThroughTheBoxes()
{
    QFETCH(QString, stationaryBefore);
    QFETCH(QString, from);
    QFETCH(QString, to);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    // An empty string sends no keys, so the box stays untouched in the first row.
    type(named<ui::TextBox>(window, "QuestionStationary"), stationaryBefore);
    type(named<QWidget>(window, from), QStringLiteral("ab"));
    // Puts the caret between "a" and "b". The dash typed later shows where the caret ended up:
    // "a-b" if Enter left it alone, "ab-" if it had jumped to the end.
    QTest::keyClick(named<QWidget>(window, from), Qt::Key_Left);
    enter(named<QWidget>(window, from));
    QCOMPARE(window->focusWidget(), named<QWidget>(window, to));
    // Enter leaves no line break behind and the caret where it was.
    type(named<QWidget>(window, from), QStringLiteral("-"));
    const QString text = from == QLatin1String("TestName")
                             ? named<ui::LineBox>(window, "TestName")->text()
                             : named<ui::TextBox>(window, from)->text();
    // In the stationary row the box already held "S" before "ab" was typed, so the full text is
    // "Sa-b".
    QCOMPARE(text, from == QLatin1String("QuestionStationary") ? stationaryBefore + "a-b"
                                                               : QStringLiteral("a-b"));
    QCOMPARE(window->NextSlot(), 0);
}

void TestCreatorTest::buttonsFollowTheKeys_data()
{
    // Repeating a box in the steps adds to its text: "Answer=M" followed by "Answer=o" leaves
    // "Mo".
    QTest::addColumn<QStringList>("steps"); // "Box=keys", typed in order
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("done");
    QTest::newRow("in order, Next with the first answer key")
        << QStringList{"TestName=Caps", "QuestionStationary=The", "QuestionFluid=Al", "Answer=M"}
        << true << false;
    // A key in the name box is judged by what the box held before it. Typing "C" last finds the
    // name still empty, so Next stays off; the "a" of "Ca" then finds "C" and turns it on. The
    // stationary box lags in the same way, whereas the first answer key counts at once.
    QTest::newRow("name typed last waits for one more key")
        << QStringList{"QuestionStationary=The", "QuestionFluid=Al", "Answer=M", "TestName=C"}
        << false << false;
    QTest::newRow("name typed last, one more key")
        << QStringList{"QuestionStationary=The", "QuestionFluid=Al", "Answer=M", "TestName=Ca"}
        << true << false;
    QTest::newRow("name typed last, then an answer key")
        << QStringList{"QuestionStationary=The", "QuestionFluid=Al", "Answer=M", "TestName=C",
                       "Answer=o"}
        << true << false;
    QTest::newRow("one stationary key typed last waits")
        << QStringList{"TestName=Caps", "QuestionFluid=Al", "Answer=M", "QuestionStationary=T"}
        << false << false;
    QTest::newRow("stationary typed last, one more key")
        << QStringList{"TestName=Caps", "QuestionFluid=Al", "Answer=M", "QuestionStationary=Th"}
        << true << false;
    QTest::newRow("DONE needs the second stationary key")
        << QStringList{"TestName=Caps", "QuestionStationary=T"} << false << false;
    // "Done" is meant for the moment between questions: a name and a stationary part are there,
    // but no fluid part or answer has been started. Text in either of those two boxes means an
    // unfinished question and keeps it off.
    QTest::newRow("DONE between questions")
        << QStringList{"TestName=Caps", "QuestionStationary=Th"} << false << true;
    QTest::newRow("blanks are text")
        << QStringList{"TestName= ", "QuestionStationary=  "} << false << true;
    QTest::newRow("a fluid key turns DONE off")
        << QStringList{"TestName=Caps", "QuestionStationary=Th", "QuestionFluid=A"} << false
        << false;
    QTest::newRow("an answer key turns DONE off")
        << QStringList{"TestName=Caps", "QuestionStationary=Th", "Answer=A"} << false << false;
}

void TestCreatorTest::buttonsFollowTheKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, next);
    QFETCH(bool, done);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    for (const QString &step : steps) {
        // Splits at the first equals sign, so the keys could contain further ones. "TestName=Caps"
        // splits at 8, giving the box "TestName" and the keys "Caps" from position 9.
        const qsizetype split = step.indexOf(QLatin1Char('='));
        type(named<QWidget>(window, step.left(split)), step.mid(split + 1));
    }
    QCOMPARE(named<QPushButton>(window, "NextQuestion")->isEnabled(), next);
    QCOMPARE(named<QPushButton>(window, "Done")->isEnabled(), done);
}

void TestCreatorTest::reUseDecidesWhatStaysAfterStoring_data()
{
    QTest::addColumn<bool>("reUse");
    QTest::newRow("ticked") << true;
    QTest::newRow("not ticked") << false;
}

void TestCreatorTest::reUseDecidesWhatStaysAfterStoring()
{
    QFETCH(bool, reUse);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    // Clicks near the left edge, where the box itself is drawn. The default click point is the
    // middle of the widget, which can lie beyond the end of the label, where a check box ignores
    // clicks.
    if (!reUse)
        QTest::mouseClick(named<QCheckBox>(window, "Check1"), Qt::LeftButton, {},
                          QPoint(8, named<QCheckBox>(window, "Check1")->height() / 2));
    QCOMPARE(named<QCheckBox>(window, "Check1")->isChecked(), reUse);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Caps"));
    typeQuestion(window, QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                 QStringLiteral("Montgomery"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);

    QCOMPARE(named<ui::TextBox>(window, "QuestionStationary")->text(),
             reUse ? QStringLiteral("The Capital of : ") : QString());
    QCOMPARE(named<ui::TextBox>(window, "QuestionFluid")->text(), QString());
    QCOMPARE(named<ui::TextBox>(window, "Answer")->text(), QString());
    // The focus goes to the first box that needs typing: the fluid box if the stationary part was
    // kept, otherwise the stationary box, which is now empty.
    QCOMPARE(window->focusWidget(),
             reUse ? static_cast<QWidget *>(named<ui::TextBox>(window, "QuestionFluid"))
                   : static_cast<QWidget *>(named<ui::TextBox>(window, "QuestionStationary")));
    QVERIFY(!named<QPushButton>(window, "NextQuestion")->isEnabled());
    // With the stationary part kept, "Done" can be used straight after storing. Without it, the
    // box is empty and "Done" has to wait for two new keys, as the else branch below checks.
    QCOMPARE(named<QPushButton>(window, "Done")->isEnabled(), reUse);

    if (reUse) {
        type(named<ui::TextBox>(window, "QuestionFluid"), QStringLiteral("A"));
        QVERIFY(!named<QPushButton>(window, "Done")->isEnabled());
    } else {
        type(named<ui::TextBox>(window, "QuestionStationary"), QStringLiteral("T"));
        QVERIFY(!named<QPushButton>(window, "Done")->isEnabled());
        type(named<ui::TextBox>(window, "QuestionStationary"), QStringLiteral("h"));
        QVERIFY(named<QPushButton>(window, "Done")->isEnabled());
    }
}

void TestCreatorTest::leavingReturnsToTheOpeningState_data()
{
    QTest::addColumn<bool>("byDone");
    QTest::newRow("Exit writes nothing") << false;
    QTest::newRow("DONE writes the test") << true;
}

void TestCreatorTest::leavingReturnsToTheOpeningState()
{
    QFETCH(bool, byDone);
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    QTest::mouseClick(named<QCheckBox>(window, "Check1"), Qt::LeftButton, {},
                      QPoint(8, named<QCheckBox>(window, "Check1")->height() / 2));
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Kept"));
    typeQuestion(window, QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("A"));
    QTest::mouseClick(named<QPushButton>(window, "NextQuestion"), Qt::LeftButton);
    // Serves both rows. For "Done" it supplies the two keys needed after the unticked "Check1"
    // emptied the box, and for Exit it is unfinished text that has to be gone on return.
    type(named<ui::TextBox>(window, "QuestionStationary"), QStringLiteral("Th"));
    if (byDone)
        QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);
    else
        named<QAction>(window, "mnuExitItem")->trigger();
    QVERIFY(!window->isVisible());
    QCOMPARE(fixture.exists(newTest(QStringLiteral("Kept.csv"))), byDone);
    QCOMPARE(QDir(fixture.hostPath(NewTestFolder)).entryList(QDir::Files).size(), byDone ? 1 : 0);

    // Getting the same pointer back matters: the empty boxes and lists below then come from a
    // reset on leaving, not from a newly built window. It is also why the unticked "Check1"
    // survives.
    QCOMPARE(makeTest(fixture), window);
    QVERIFY(window->isVisible());
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("1"));
    QCOMPARE(window->NextSlot(), 0);
    QCOMPARE(window->test(), testfiles::TestContent());
    for (const QListWidget *list :
         {named<QListWidget>(window, "Data1"), named<QListWidget>(window, "Data2"),
          named<QListWidget>(window, "Data3"), named<QListWidget>(window, "Data4")})
        QCOMPARE(list->count(), 0);
    for (const ui::TextBox *text :
         {named<ui::TextBox>(window, "QuestionStationary"),
          named<ui::TextBox>(window, "QuestionFluid"), named<ui::TextBox>(window, "Answer")})
        QCOMPARE(text->text(), QString());
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QString());
    QVERIFY(!named<QPushButton>(window, "NextQuestion")->isEnabled());
    QVERIFY(!named<QPushButton>(window, "Done")->isEnabled());
    QVERIFY(!named<QCheckBox>(window, "Check1")->isChecked()); // as the user left it
    QCOMPARE(window->focusWidget(), named<ui::LineBox>(window, "TestName"));
}

void TestCreatorTest::closeBoxDiscardsTheWindow()
{
    ProgramFixture fixture;
    fixture.start();
    // QPointer turns null when the window is destroyed, which makes the deletion testable. A plain
    // pointer would be left dangling.
    QPointer<TestCreatorWindow> window = makeTest(fixture);
    QTest::mouseClick(named<QCheckBox>(window, "Check1"), Qt::LeftButton, {},
                      QPoint(8, named<QCheckBox>(window, "Check1")->height() / 2));
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Gone"));
    typeQuestion(window, QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("A"));
    enter(named<ui::TextBox>(window, "Answer"));
    QVERIFY(window->close());
    // A deletion requested through deleteLater() waits for an event loop, and none is running at
    // this point in the test. Delivering those events by hand makes it happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!Program::instance()->testCreator());
    QCOMPARE(QDir(fixture.hostPath(NewTestFolder)).entryList(QDir::Files).size(), 0);

    TestCreatorWindow *fresh = makeTest(fixture);
    QVERIFY(fresh);
    QCOMPARE(fresh->NextSlot(), 0);
    // Unticked before closing, "Check1" is ticked again here, because closing throws the window
    // away and the menu item builds a new one. After Exit or "Done" it would have kept the user's
    // choice.
    QVERIFY(named<QCheckBox>(fresh, "Check1")->isChecked());
    QCOMPARE(named<QListWidget>(fresh, "Data1")->count(), 0);
}

void TestCreatorTest::helpMenuOpensTheHelpPageAndAbout()
{
    ProgramFixture fixture;
    auto *program = fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    named<QAction>(window, "mnuReadmeItem")->trigger();
    // The shell is a test double that records what it was asked to open, so the help page can be
    // checked through that list.
    QCOMPARE(fixture.doubles.shell->opened.size(), 1);
    QVERIFY(fixture.doubles.shell->opened.first().isLocalFile());
    named<QAction>(window, "mnuAboutItem")->trigger();
    QVERIFY(program->about()->isVisible());
    // Leaving the window hides About again, as its opening state does.
    named<QAction>(window, "mnuExitItem")->trigger();
    QVERIFY(!program->about()->isVisible());
}

void TestCreatorTest::failedWriteKeepsTheQuestionsAndSaysWhere_data()
{
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<FailingFileSystem::Fault>("fault");
    // No fault is needed in this row: with the folder gone, the real file system fails by itself.
    QTest::newRow("folder missing") << true << FailingFileSystem::Fault::None;
    QTest::newRow("file refused") << false << FailingFileSystem::Fault::Refused;
    QTest::newRow("disk full over an existing test")
        << false << FailingFileSystem::Fault::FullMidWrite;
}

void TestCreatorTest::failedWriteKeepsTheQuestionsAndSaysWhere()
{
    QFETCH(bool, folderMissing);
    QFETCH(FailingFileSystem::Fault, fault);
    ProgramFixture fixture;
    fixture.start();
    const QString target = newTest(QStringLiteral("Capitals1.csv"));
    // A complete but empty test under the same name, put in place first so that damage from a
    // failed write can be seen. It differs from the new content in having no question line.
    const QByteArray earlier = "\"BOT\",\"Capitals1\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n";
    if (folderMissing)
        QVERIFY(QDir(fixture.hostPath(NewTestFolder)).removeRecursively());
    else
        fixture.writeFile(target, earlier);
    // Replaces the file service for the whole program, and the previous object is destroyed by the
    // assignment. The window therefore has to fetch the service when it writes; a pointer kept
    // from earlier would dangle.
    platform::services().files = std::make_unique<FailingFileSystem>(fault);

    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Capitals 1"));
    typeQuestion(window, QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                 QStringLiteral("Montgomery"));
    enter(named<ui::TextBox>(window, "Answer"));
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);

    QVERIFY(window->isVisible());
    // Everything that a successful "Done" would reset must still be there: the slot, the number
    // and the stored question.
    QCOMPARE(window->NextSlot(), 1);
    QCOMPARE(named<QLabel>(window, "QuestionNumber")->text(), QStringLiteral("2"));
    QCOMPARE(window->test().questions,
             (QList<TestQuestion>{{"The Capital of : ", "Alabama", "Montgomery", {}}}));
    // The name was typed as "Capitals 1". Cleaning happens before the write is tried and is not
    // undone on failure, so both the stored test and the box now hold "Capitals1".
    QCOMPARE(window->test().name, QStringLiteral("Capitals1"));
    QCOMPARE(named<ui::LineBox>(window, "TestName")->text(), QStringLiteral("Capitals1"));
    const QString note = window->statusNote()->text();
    // Only the key phrase and the full path are checked, which leaves the rest of the wording
    // free. On failure the actual note is printed.
    QVERIFY2(note.contains(QStringLiteral("not saved")), qPrintable(note));
    QVERIFY2(note.contains(target), qPrintable(note));
    QVERIFY(window->statusNote()->isVisible());
    QCOMPARE(ui::foreColor(window->statusNote()), ui::ColorCode::Red);
    // An existing file has to keep its earlier content byte for byte, even after half of the new
    // text was written. That works only if the new text goes somewhere else and takes the target's
    // place on commit.
    if (folderMissing)
        QVERIFY(!fixture.exists(target));
    else
        QCOMPARE(fixture.readFile(target), earlier);

    // Once the cause is put right, "DONE" writes what was kept.
    platform::services().files = std::make_unique<platform::FileSystem>();
    // Recreates the folder for the row that removed it, and changes nothing where it already
    // exists.
    QDir().mkpath(fixture.hostPath(NewTestFolder));
    // No key is typed in between, so this also shows that "Done" stayed enabled after the failure
    // and that a second try needs no further input.
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(window->statusNote()->text().isEmpty());
    const QByteArray expected =
        lines({"\"BOT\",\"Capitals1\",\"Question\",\"Answer\"",
               "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"", "\"EOT\",,,"});
    QCOMPARE(fixture.readFile(target), expected);
}

void TestCreatorTest::aTypedTestReadsBackAsATest()
{
    ProgramFixture fixture;
    fixture.start();
    TestCreatorWindow *window = makeTest(fixture);
    type(named<ui::LineBox>(window, "TestName"), QStringLiteral("Times 4"));
    // Typed just once for all six questions, because the ticked "Check1" keeps it in the box after
    // each one is stored.
    type(named<ui::TextBox>(window, "QuestionStationary"), QStringLiteral("Multiply : "));
    for (int k = 1; k <= 6; ++k) {
        type(named<ui::TextBox>(window, "QuestionFluid"), QStringLiteral("4 x %1").arg(k));
        // The last answer is typed with double quotes, so that the conversion to single quotes is
        // seen from the reading side too: "24" in double quotes goes in and '24' comes back.
        type(named<ui::TextBox>(window, "Answer"),
             k == 6 ? QStringLiteral("\"24\"") : QString::number(4 * k));
        enter(named<ui::TextBox>(window, "Answer"));
    }
    QTest::mouseClick(named<QPushButton>(window, "Done"), Qt::LeftButton);

    auto device = platform::services().files->openRead(newTest(QStringLiteral("Times4.csv")));
    QVERIFY(device);
    // The reader works on a plain pointer, so device has to stay alive until the last record is
    // read.
    testfiles::RecordReader reader(device.get());
    testfiles::Record record;
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
    QVERIFY(record.isHeader());
    // Field 0 marks the line as a header and field 1 holds the cleaned test name.
    QCOMPARE(record[1], QStringLiteral("Times4"));
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
        const QString answer = k == 6 ? QStringLiteral("'24'") : QString::number(4 * k);
        // For k = 3 the record is "3", "Multiply : ", "4 x 3", "12". The reader has removed the
        // enclosing quotes, and the blank at the end of the stationary part is still there.
        QCOMPARE(record, (testfiles::Record{{QString::number(k), "Multiply : ",
                                             QStringLiteral("4 x %1").arg(k), answer}}));
    }
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
    QVERIFY(record.holdsEot());
    // The line break after the end line must not be taken for one more, empty record.
    QCOMPARE(reader.next(record), testfiles::RecordReader::Status::EndOfData);
}

// Supplies main() with the application object that widgets need and runs the slots above. The
// include after it brings in the generated meta-object code, required because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_MAIN(TestCreatorTest)
#include "tst_testcreator.moc"
