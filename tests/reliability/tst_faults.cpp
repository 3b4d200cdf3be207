// Faults of the file system, injected through the program's file interface or made for real
// on the test drive: the program keeps running, keeps the user's work, says in red what
// failed and where, and never leaves half a file where a whole one stood.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Timer.h"
#include "reliability/FaultyFileSystem.h"
#include "support/Named.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/FileListBox.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QAction>
#include <QFile>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// Makes one file operation fail at a chosen moment and checks that the program reports it in red
// and carries on. Faults come either from the faulty file system, whose fields say which folder
// refuses or fills up, or from real changes on the test drive, such as a file standing where a
// folder belongs or a file deleted after it was listed. The moment matters: start-up faults are
// set before start(), save faults once a run is going, and load faults between the click and the
// timer that loads.
const QString ResultsFolder = QStringLiteral("c:\\Test\\Tests\\Results");
// The record of Ann's finished "Capitals" run under the fixed test clock.
const QString RecordName =
    QStringLiteral("Capitals_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv");
// The record saved with "Save Test" after three right answers.
const QString NotFinishedPrefix = QStringLiteral("Not Finished_");

QStringList rightAnswers(const QList<LoadedQuestion> &questions)
{
    QStringList answers;
    for (const LoadedQuestion &question : questions)
        answers << question.answer;
    return answers;
}

void verifyRedNote(const ui::StatusNote *note, const QString &mentions)
{
    // A failure in here returns to the test, which goes on with its next check; the failure is
    // still recorded.
    QVERIFY(note->isVisible());
    QCOMPARE(ui::foreColor(note), ui::ColorCode::Red);
    QVERIFY2(note->text().contains(mentions), qPrintable(note->text()));
}

// Opens the picker as "Take Test" does and returns its file list.
ui::FileListBox *openPicker()
{
    Program::instance()->mainWindow()->form().mnuOpenTestItem->trigger();
    return named<ui::FileListBox>(Program::instance()->existingLoadTestFile(), "File1");
}

void clickListed(ui::FileListBox *list, const QString &fileName)
{
    // Searches the list as it stands on screen, so a file already deleted from the drive can still
    // be found and clicked.
    const auto found = list->findItems(fileName, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(fileName));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row uses one of two faults, a refusal by the file system or a real file in the way, and
    // "named" is the folder that the note has to mention.
    void startUpWithoutItsFolders_data()
    {
        QTest::addColumn<QString>("refusedUnder");
        QTest::addColumn<QString>("fileInTheWay");
        QTest::addColumn<QString>("named");
        // Refusing everything under the drive stops c:\Test itself, so the note names that folder
        // and not one deeper down.
        QTest::newRow("no folder can be made") << "c:"
                                               << ""
                                               << "c:\\Test";
        QTest::newRow("the tests folder cannot be made") << "c:\\Test\\Tests"
                                                         << ""
                                                         << "c:\\Test\\Tests";
        QTest::newRow("a file where the tests folder should be") << ""
                                                                 << "c:\\Test\\Tests"
                                                                 << "c:\\Test\\Tests";
        QTest::newRow("a file where the new-tests folder should be") << ""
                                                                     << "c:\\Test\\Tests\\NewTest"
                                                                     << "c:\\Test\\Tests\\NewTest";
    }

    void startUpWithoutItsFolders()
    {
        QFETCH(QString, refusedUnder);
        QFETCH(QString, fileInTheWay);
        QFETCH(QString, named);
        ProgramFixture fixture;
        // Installed before start(), because start-up is when the program makes its folders.
        installFaultyFiles().refuseFoldersUnder = refusedUnder;
        if (!fileInTheWay.isEmpty())
            fixture.writeFile(fileInTheWay, "in the way");
        fixture.start();

        app::QuorvinWindow *window = fixture.mainWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(fixture.doubles.programEnd->ends, 0);
        verifyRedNote(window->statusNote(), named);
        // The program must not clear its way by deleting or overwriting what stands there.
        if (!fileInTheWay.isEmpty())
            QCOMPARE(fixture.readFile(fileInTheWay), QByteArray("in the way"));
        // The program goes on: the picker still opens.
        window->form().mnuOpenTestItem->trigger();
        QVERIFY(Program::instance()->existingLoadTestFile()->isVisible());
    }

    void resultsRecordThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("earlierRecord");
        QTest::addColumn<bool>("unfinished"); // saved with "Save Test" half-way through
        // Six faults, each with a finished and an unfinished run, give twelve rows.
        for (const bool unfinished : {false, true}) {
            const char *record = unfinished ? "unfinished record, " : "finished record, ";
            // Returns the new row by reference so that the values can be streamed into it. The
            // prefix keeps the row names distinct between the two passes.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", record, name);
            };
            row("read-only results folder") << "read-only" << true << unfinished;
            row("results folder cannot be made") << "no folder" << false << unfinished;
            row("a file where the results folder should be")
                << "file in the way" << false << unfinished;
            // At 0 no byte fits; at 300 the write gets part of the way before it fails. The second
            // case is the one that could leave half a record behind.
            row("disk full at once, earlier record") << "full at 0" << true << unfinished;
            row("disk full half-way, earlier record") << "full at 300" << true << unfinished;
            row("disk full half-way, new file") << "full at 300" << false << unfinished;
        }
    }

    void resultsRecordThatCannotBeWritten()
    {
        QFETCH(QString, fault);
        QFETCH(bool, earlierRecord);
        QFETCH(bool, unfinished);
        const QList<LoadedQuestion> questions = capitalsQuestions();
        StartedRun run(questions, QStringLiteral("Ann"));
        const QString ResultsFile = ResultsFolder + QLatin1Char('\\') +
                                    (unfinished ? NotFinishedPrefix : QString()) + RecordName;
        // Stands under the very name the new record will get. It has no question rows, so an
        // overwrite or an addition would change its bytes.
        const QByteArray earlier = "BOR,100 %,Ann,11-5-2021_9 08 07_AM,Capitals\r\nEOR\r\n";
        if (earlierRecord)
            run.fixture.writeFile(ResultsFile, earlier);
        // Installed after the run has started, so start-up and the loading of the test work
        // normally and the save is what fails.
        FaultyFileSystem &files = installFaultyFiles();
        if (fault == QLatin1String("read-only")) {
            files.refuseFoldersUnder = ResultsFolder;
            files.refuseAppendsUnder = ResultsFolder;
        } else if (fault == QLatin1String("no folder")) {
            files.refuseFoldersUnder = ResultsFolder;
        } else if (fault == QLatin1String("file in the way")) {
            // A real file and no injected fault: a folder cannot be made where a file has the same
            // name.
            run.fixture.writeFile(ResultsFolder, "in the way");
        } else {
            files.fillUpUnder = ResultsFolder;
            // Splitting "full at 300" at the spaces puts "full" at 0, "at" at 1 and "300" at 2, so
            // section 2 is the number of bytes.
            files.bytesUntilFull = fault.section(QLatin1Char(' '), 2).toInt();
        }

        if (unfinished) {
            // Three right answers leave the run unfinished, so the record is written when "Save
            // Test" is chosen. A finished run writes its record without that step.
            QVERIFY(run.answerAll(rightAnswers(questions).mid(0, 3)));
            run.ui().mnuSaveTest->trigger();
        } else {
            QVERIFY(run.answerAll(rightAnswers(questions)));
        }

        // The path is kept in the state even though the save failed, and the note names the same
        // path.
        QCOMPARE(run.state().ResultsPath, ResultsFile);
        verifyRedNote(run.window->statusNote(), ResultsFile);
        QVERIFY(run.window->statusNote()->text().contains(QStringLiteral("not saved")));
        // Nothing half-written: the file is exactly as it was before, or not there at all.
        if (earlierRecord)
            QCOMPARE(run.fixture.readFile(ResultsFile), earlier);
        else
            QVERIFY(!QFile::exists(run.fixture.hostPath(ResultsFile)));
        if (fault == QLatin1String("file in the way"))
            QCOMPARE(run.fixture.readFile(ResultsFolder), QByteArray("in the way"));
        QCOMPARE(run.ui().Label13->text(), QStringLiteral("100 %"));
        QCOMPARE(run.fixture.doubles.programEnd->ends, 0);
        if (unfinished) {
            // The run is kept and goes on where it was.
            QVERIFY(!run.state().testFinished);
            QCOMPARE(run.state().CorrectHolder.size(), 3);
            QVERIFY(press(run.ui().StartNext));
            // Index 3 is the fourth question, the one after the three answered before the save. A
            // count of 4/4 then proves that those three were not lost.
            QVERIFY(answerWith(*run.window, questions.at(3).answer));
            QCOMPARE(run.ui().AnswersCorrect->text(), QStringLiteral("4/4"));
        } else {
            // The run is kept: finished, in review, with its score and every answer.
            QVERIFY(run.state().testFinished);
            QCOMPARE(run.state().CorrectHolder.size(), questions.size());
            QVERIFY(run.ui().Forward->isVisible() && run.ui().Forward->isEnabled());
        }
    }

    void testFileThatVanishesBeforeTheClick()
    {
        ProgramFixture fixture;
        writeTestFile(fixture, "c:\\Test\\Tests\\gone.csv", "Gone", 6);
        fixture.start();
        ui::FileListBox *list = openPicker();
        // Removed after the picker has filled its list and before the click, so the entry is on
        // screen but its file is gone.
        QVERIFY(QFile::remove(fixture.hostPath("c:\\Test\\Tests\\gone.csv")));
        clickListed(list, QStringLiteral("gone.csv"));

        // Taken as no test: the picker stays open and nothing is loaded.
        QVERIFY(Program::instance()->existingLoadTestFile()->isVisible());
        QVERIFY(!fixture.mainWindow()->state().testLoaded);
        QCOMPARE(fixture.doubles.programEnd->ends, 0);
    }

    void testFileThatChangesBeforeTheDeferredLoad_data()
    {
        // An empty replacement stands for deleting the file; the other rows overwrite it with the
        // given bytes.
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("says");
        QTest::newRow("vanished") << QByteArray() << "Could not open";
        QTest::newRow("no longer a test") << QByteArray("\"BOR\",,,\r\n") << "no longer a test";
        // A header alone still looks like a test, so the loader goes on past it and finds no end
        // record.
        QTest::newRow("cut short") << QByteArray("\"BOT\",\"Second\",\"Question\",\"Answer\"\r\n")
                                   << "not a complete test";
    }

    void testFileThatChangesBeforeTheDeferredLoad()
    {
        QFETCH(QByteArray, replacement);
        QFETCH(QString, says);
        ProgramFixture fixture;
        writeTestFile(fixture, "c:\\Test\\Tests\\first.csv", "First", 6);
        writeTestFile(fixture, "c:\\Test\\Tests\\second.csv", "Second", 6);
        fixture.start();
        QVERIFY(pickTestFile(QStringLiteral("first.csv")));
        app::QuorvinWindow *window = fixture.mainWindow();
        QVERIFY(window->state().testLoaded);

        // With a test on screen the picker resets the window and loads 100 ms later; the
        // file changes in between.
        QVERIFY(pickTestFile(QStringLiteral("second.csv")));
        // Proves that the load is still waiting. Without this check the file might change after it
        // had been read, and the test would show nothing.
        QVERIFY(window->Timer4()->isEnabled());
        const QString second = fixture.hostPath("c:\\Test\\Tests\\second.csv");
        if (replacement.isEmpty())
            QVERIFY(QFile::remove(second));
        else
            fixture.writeFile("c:\\Test\\Tests\\second.csv", replacement);
        // Fired by hand, so the test does not depend on 100 ms of real time.
        window->Timer4()->fire();

        verifyRedNote(window->statusNote(), QStringLiteral("c:\\Test\\Tests\\second.csv"));
        QVERIFY(window->statusNote()->text().contains(says));
        // The first test is gone too: the window was reset before the second load failed, so no
        // old questions may remain.
        QVERIFY(!window->state().testLoaded);
        QCOMPARE(window->state().Data4.size(), 0);
        QCOMPARE(fixture.doubles.programEnd->ends, 0);
        // The student can pick again, and a good test loads.
        QVERIFY(pickTestFile(QStringLiteral("first.csv")));
        // The timer is fired by hand again before the state is checked, so the retry needs no
        // waiting either.
        window->Timer4()->fire();
        QVERIFY(window->state().testLoaded);
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
