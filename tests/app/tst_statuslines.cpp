// Each window's status line says what happened: the files written, a file passed over, a
// test too short to be taken.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "support/LoadedRun.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_CombineTests.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace quorvin;
using quorvin::testing::capitalsAnswers;
using quorvin::testing::openCreator;

namespace {

// What the program writes to standard error meanwhile.
class StandardErrorCapture
{
public:
    // The order matters: the temporary file has to be open before it has a handle to give, and the
    // real descriptor 2 must be duplicated before dup2 replaces it. Redirecting the descriptor
    // itself catches output whether it comes through stdio or straight to descriptor 2.
    StandardErrorCapture()
    {
        m_file.open();
        // Text still buffered from before goes out to the real standard error; without this it
        // would land in the capture.
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    // A failed QVERIFY returns from the test at once, so putting standard error back has to happen
    // here as well as in text().
    ~StandardErrorCapture() { restore(); }
    // Ends the capture before reading, so what is written to standard error afterwards is not in
    // it. The file is read through a second QFile by name, which starts at the beginning, while
    // the redirected descriptor stands at the end of what was written.
    QString text()
    {
        restore();
        QFile read(m_file.fileName());
        read.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(read.readAll());
    }

private:
    // Runs twice when text() has been called, once from there and once from the destructor; the
    // check on m_saved makes the second run do nothing instead of closing a descriptor number that
    // may by then belong to something else.
    void restore()
    {
        if (m_saved < 0)
            return;
        // Flushed while descriptor 2 still points to the file, so buffered text is part of the
        // capture.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    // The duplicate of the real standard error while the capture runs, -1 once it is restored.
    int m_saved = -1;
};

// The checks return from this helper only: a failure here is recorded, but the calling test runs
// on to its next line.
void verifyConfirmation(const ui::StatusNote *note, const QString &says)
{
    QVERIFY2(note->text().contains(says), qPrintable(note->text()));
    QCOMPARE(ui::foreColor(note), ui::ColorCode::WindowText);
}

// Number 3 stores "Multiply : ", "3 x 1" and "3". setText replaces whatever a box holds, so
// nothing depends on the boxes having been emptied after the question before.
void storeQuestion(authoring::TestCreatorWindow *creator, int number)
{
    auto &form = creator->form();
    form.QuestionStationary->setText(QStringLiteral("Multiply : "));
    form.QuestionFluid->setText(QStringLiteral("%1 x 1").arg(number));
    form.Answer->setText(QString::number(number));
    QTest::mouseClick(form.NextQuestion, Qt::LeftButton);
}

} // namespace

// Each test builds its own program fixture, works the windows through their forms and then reads
// the note. Confirmations are in the window text colour, the refusal of a short test in red.
class StatusLinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The results record says where it went, finished or not.
    void resultsSavedNamesTheFile_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::newRow("finished") << true;
        QTest::newRow("Save Test") << false;
    }

    void resultsSavedNamesTheFile()
    {
        QFETCH(bool, finished);
        testing::StartedRun run(testing::capitalsQuestions());
        const QStringList answers = capitalsAnswers();
        // A finished run gives all the answers; the other gives only the first two and then saves
        // through the menu.
        QVERIFY(run.answerAll(finished ? answers : answers.mid(0, 2)));
        if (!finished)
            run.ui().mnuSaveTest->trigger();
        const QString path = run.state().ResultsPath;
        // The leading backslash tells the two names apart: "\Not Finished_Capitals_" holds
        // "_Capitals_" but not "\Capitals_", so an unfinished record cannot pass for a finished
        // one.
        QVERIFY(path.contains(finished ? QStringLiteral("\\Capitals_")
                                       : QStringLiteral("\\Not Finished_Capitals_")));
        QVERIFY(run.fixture.exists(path));
        verifyConfirmation(run.window->statusNote(), QStringLiteral("Results saved: ") + path);
    }

    // The test creator hides when its test is written; the main window says where it went.
    // While fewer than six questions are stored, the creator says a test needs six.
    void testCreatorTellsOfShortTestsAndOfTheFileWritten()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        authoring::TestCreatorWindow *creator = openCreator(fixture);
        QVERIFY(creator);
        const ui::StatusNote *note = testing::named<ui::StatusNote>(creator, "StatusNote");
        QVERIFY(note);
        QTest::keyClicks(creator->form().TestName, QStringLiteral("Times"));
        QVERIFY(note->text().isEmpty()); // nothing stored yet
        // Questions 1 to 5 must each leave the note standing; the sixth, stored after the loop,
        // must clear it.
        for (int number = 1; number < 6; ++number) {
            storeQuestion(creator, number);
            QVERIFY2(note->text().contains(QStringLiteral("at least 6")), qPrintable(note->text()));
            QCOMPARE(ui::foreColor(note), ui::ColorCode::WindowText);
        }
        storeQuestion(creator, 6);
        QVERIFY(note->text().isEmpty());

        QTest::mouseClick(creator->form().Done, Qt::LeftButton);
        // The creator is still used after Done, here and through its note further down, so the
        // test relies on the window being hidden and not deleted.
        QVERIFY(!creator->isVisible());
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Times.csv");
        QVERIFY(fixture.exists(path));
        verifyConfirmation(fixture.mainWindow()->statusNote(), path);
        // Shown again, it is in its opening state: no question stored, no note.
        QVERIFY(openCreator(fixture));
        QVERIFY(note->text().isEmpty());
    }

    // The same file of seven questions is picked twice, and the repeat counts: 7 + 7 gives the 14
    // questions in the note.
    void combineNamesTheFileAndItsQuestions()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(
            QStringLiteral("c:\\Test\\seven.csv"),
            testing::testFileBytes(QStringLiteral("Seven"), testing::numberedQuestions(7)));
        fixture.mainWindow()->form().mnuCombineTestsItem->trigger();
        combining::CombineTestsWindow *window = Program::instance()->existingCombineTests();
        auto &form = window->form();
        QTest::keyClicks(form.TestName, QStringLiteral("Again"));
        for (int pick = 0; pick < 2; ++pick) {
            // Looked up afresh on each pass, so the click does not rely on an item or a place from
            // before the first pick.
            const auto found = form.File1->findItems(QStringLiteral("seven.csv"), Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            // An item view takes its mouse events in the viewport, and visualItemRect gives
            // viewport coordinates, so the click is sent there.
            QTest::mouseClick(form.File1->viewport(), Qt::LeftButton, {},
                              form.File1->visualItemRect(found.first()).center());
        }
        QTest::mouseClick(form.DoneButton, Qt::LeftButton);
        QCOMPARE(form.DoneButton->text(), QStringLiteral("DONE"));
        const ui::StatusNote *note = window->statusNote();
        // isVisible is true only while the window around the note is shown too, so this also
        // checks that the combining window stays open after its test is written.
        QVERIFY(note->isVisible());
        verifyConfirmation(note, QStringLiteral("c:\\Test\\Tests\\NewTest\\Again.csv"));
        QVERIFY(note->text().contains(QStringLiteral("14 questions")));
    }

    // The picker passes over a file that is not a test, as before, and now says so.
    void pickerNamesAFileThatIsNoTest()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(
            QStringLiteral("c:\\Test\\Tests\\six.csv"),
            testing::testFileBytes(QStringLiteral("Six"), testing::numberedQuestions(6)));
        // A results record: it begins with BOR where a test begins with BOT.
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\scores.csv"),
                          "\"BOR\",\"x\",\"y\",\"z\"\r\n");
        QVERIFY(testing::pickTestFile(QStringLiteral("scores.csv")));
        picking::LoadTestFileWindow *picker = Program::instance()->existingLoadTestFile();
        // The picker must stay open after the refusal, since the second pick below goes on from
        // here.
        QVERIFY(picker->isVisible());
        const ui::StatusNote *note = testing::named<ui::StatusNote>(picker, "StatusNote");
        QVERIFY(note);
        QVERIFY2(note->text().contains(QStringLiteral("scores.csv")), qPrintable(note->text()));
        QVERIFY(note->text().contains(QStringLiteral("not a test")));

        // A test picked then loads, and the picker closes as before.
        QVERIFY(testing::pickTestFile(QStringLiteral("six.csv")));
        QVERIFY(!picker->isVisible());
    }

    // A test too short to be taken is refused in place: the program goes on, and the main
    // window's red note and standard error both say which file and how many questions.
    void aShortTestIsRefusedInPlace()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        // Five questions, one fewer than the least a test may have.
        fixture.writeFile(
            QStringLiteral("c:\\Test\\Tests\\five.csv"),
            testing::testFileBytes(QStringLiteral("Five"), testing::numberedQuestions(5)));
        // Set up just before the pick, so output from starting the program is not captured.
        StandardErrorCapture standardError;
        QVERIFY(testing::pickTestFile(QStringLiteral("five.csv")));
        const QString said = standardError.text();
        QCOMPARE(fixture.doubles.programEnd->ends, 0);
        QVERIFY2(said.contains(QStringLiteral("c:\\Test\\Tests\\five.csv")), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("5 questions")));
        QVERIFY(said.contains(QStringLiteral("at least 6")));
        const auto *note = fixture.mainWindow()->statusNote();
        QVERIFY2(note->text().contains(QStringLiteral("c:\\Test\\Tests\\five.csv")),
                 qPrintable(note->text()));
        QVERIFY(note->text().contains(QStringLiteral("5 questions")));
        QCOMPARE(ui::foreColor(note), ui::ColorCode::Red);
    }
};

QTEST_MAIN(StatusLinesTest)
#include "tst_statuslines.moc"
