// The run journal on the main window: written at START and after every confirmation, removed
// when the run ends with a record or another test is loaded, kept on Exit; a run cut off is
// named at the next start, listed first by Resume Test and taken up where it stood; a journal
// that cannot be read is moved aside; a finished record that was due is written once.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/FileText.h"
#include "platform/Timer.h"
#include "progress/ResumeTest.h"
#include "results/RunJournal.h"
#include "results/RunJournalStore.h"
#include "support/LoadedRun.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "taking/RunJournalKeeper.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

const QString ResultsFolder = QStringLiteral("c:\\Test\\Tests\\Results");

QByteArray journalBytes()
{
    QFile file(results::RunJournalStore().path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool journalExists()
{
    return results::RunJournalStore().exists();
}

results::JournalReading readJournal()
{
    const platform::RegionalForms forms(QLocale::c());
    const results::StampReader stamps(forms);
    return results::readJournal(journalBytes(), stamps);
}

QStringList resultsFiles(const ProgramFixture &fixture)
{
    return QDir(fixture.hostPath(ResultsFolder)).entryList(QDir::Files, QDir::Name);
}

// The finished records' files of the results folder and their text.
QStringList finishedRecords(const ProgramFixture &fixture)
{
    QStringList texts;
    for (const QString &name : resultsFiles(fixture)) {
        if (!name.startsWith(QLatin1String("Not Finished_")))
            texts << platform::FileText::decode(
                fixture.readFile(ResultsFolder + QLatin1Char('\\') + name));
    }
    return texts;
}

// The pick for question q of "Capitals": the answer for questions 1, 3, 5, the first other
// choice for 2, 4, 6.
QString pickFor(int q)
{
    const LoadedQuestion question = capitalsQuestions().at(q);
    if (q % 2 == 0)
        return question.answer;
    return question.choices.at(0) != question.answer ? question.choices.at(0)
                                                     : question.choices.at(1);
}

// Starts the loaded run and answers its first `count` questions with pickFor.
bool answerFirst(app::QuorvinWindow &window, int count)
{
    if (!press(window.form().StartNext))
        return false;
    for (int q = 0; q < count; ++q) {
        if (q > 0 && !press(window.form().StartNext))
            return false;
        if (!answerWith(window, pickFor(q)))
            return false;
    }
    return true;
}

} // namespace

class RunJournalWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenAtStartAndAfterEachConfirmation()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann Lee"));
        QVERIFY(!journalExists()); // loaded, not started
        QVERIFY(answerFirst(*run.window, 0));
        results::JournalReading reading = readJournal();
        QVERIFY2(reading.journal, qPrintable(reading.problem));
        QCOMPARE(reading.journal->testFile, loadedTestPath());
        QCOMPARE(reading.journal->testsFolder, QStringLiteral("c:\\Test\\Tests"));
        QCOMPARE(reading.journal->phase, results::RunJournal::Phase::Running);
        QCOMPARE(reading.run.answered(), 0);
        QCOMPARE(reading.run.questions.size(), 6);

        for (int answered = 1; answered <= 3; ++answered) {
            if (answered > 1)
                QVERIFY(press(run.ui().StartNext));
            const QString pick = pickFor(answered - 1);
            QVERIFY(answerWith(*run.window, pick));
            reading = readJournal();
            QVERIFY2(reading.journal, qPrintable(reading.problem));
            QCOMPARE(reading.run.answered(), answered);
            QCOMPARE(reading.run.questions.at(answered - 1).answerChosen, pick);
            QCOMPARE(reading.run.correct(), run.state().CorrectCount);
            QCOMPARE(reading.run.score, run.state().ScorePercent);
        }
        // Nothing of the journal reaches the tests or their results.
        QVERIFY(resultsFiles(run.fixture).isEmpty());
    }

    void removedWhenTheRunEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("finished"); // finished records afterwards
        QTest::newRow("finished") << "finish" << 1;
        QTest::newRow("Save Test") << "save" << 0;
        QTest::newRow("another test loaded") << "load" << 0;
    }
    void removedWhenTheRunEnds()
    {
        QFETCH(QString, ending);
        QFETCH(int, finished);
        StartedRun run(capitalsQuestions());
        QVERIFY(answerFirst(*run.window, ending == u"finish" ? 5 : 2));
        QVERIFY(journalExists());
        if (ending == u"finish") {
            QVERIFY(press(run.ui().StartNext));
            QVERIFY(answerWith(*run.window, pickFor(5)));
        } else if (ending == u"save") {
            run.ui().mnuSaveTest->trigger();
        } else {
            const QString other = QStringLiteral("c:\\Test\\Tests\\Other.csv");
            run.fixture.writeFile(other,
                                  testFileBytes(QStringLiteral("Other"), numberedQuestions(6)));
            Program::instance()->loadPickedTest(other); // a test on screen: the deferred load
            QVERIFY(journalExists());
            QVERIFY(run.window->Timer4()->fire());
            QCOMPARE(run.state().testName, QStringLiteral("Other"));
        }
        QVERIFY(!journalExists());
        QCOMPARE(finishedRecords(run.fixture).size(), finished);
    }

    void keptOnExit()
    {
        StartedRun run(capitalsQuestions());
        QVERIFY(answerFirst(*run.window, 2));
        const QByteArray before = journalBytes();
        run.ui().mnuExitItem->trigger();
        run.window->Timer1()->fire();
        QCOMPARE(run.fixture.doubles.programEnd->ends, 1);
        QCOMPARE(journalBytes(), before);
    }

    // Cut off after three answers, taken up at the next start: the same questions, choices,
    // answers and score, and at the end the same record as a run never cut off.
    void interruptedRunIsTakenUpAgain()
    {
        QStringList uninterrupted;
        {
            StartedRun reference(capitalsQuestions(), QStringLiteral("Ann Lee"));
            QVERIFY(answerFirst(*reference.window, 6));
            uninterrupted = finishedRecords(reference.fixture);
            QCOMPARE(uninterrupted.size(), 1);
        }

        StartedRun run(capitalsQuestions(), QStringLiteral("Ann Lee"));
        QVERIFY(answerFirst(*run.window, 3));
        const taking::RunState before = run.state();
        run.fixture.start(); // the program again, as after a kill
        app::QuorvinWindow *window = run.fixture.mainWindow();
        QCOMPARE(window->statusNote()->text(),
                 QStringLiteral("A test was interrupted at question 4 of 6: Capitals, Ann Lee. "
                                "File -> Resume Test continues it."));
        QCOMPARE(ui::foreColor(window->statusNote()), ui::foreColor(window->form().Label2));

        progress::ResumeTest *resume = Program::instance()->showResumeTest();
        auto *list = testing::named<QListWidget>(resume, "UnfinishedRecords");
        QVERIFY(list && list->count() >= 1);
        QVERIFY2(
            list->item(0)->text().startsWith(QLatin1String("interrupted - Capitals - Ann Lee")),
            qPrintable(list->item(0)->text()));
        list->setCurrentRow(0);
        resume->resumeSelected();

        const taking::RunState &after = window->state();
        QCOMPARE(after.CurrentIndex, 3);
        QCOMPARE(after.CorrectCount, before.CorrectCount);
        QCOMPARE(after.ScorePercent, before.ScorePercent);
        QCOMPARE(after.testsFolder, before.testsFolder);
        QCOMPARE(after.testlocationfile, before.testlocationfile);
        for (int p = 0; p < 3; ++p) {
            QCOMPARE(after.AnswerChosen.at(p), before.AnswerChosen.at(p));
            QCOMPARE(after.CorrectHolder.at(p), before.CorrectHolder.at(p));
            for (int k = 1; k <= 4; ++k)
                QCOMPARE(after.testPosition(k).at(p), before.testPosition(k).at(p));
        }
        QCOMPARE(window->form().Text3->text(), capitalsQuestions().at(3).fluid);

        QVERIFY(answerWith(*window, pickFor(3)));
        QVERIFY(press(window->form().StartNext));
        QVERIFY(answerWith(*window, pickFor(4)));
        QVERIFY(press(window->form().StartNext));
        QVERIFY(answerWith(*window, pickFor(5)));
        QVERIFY(!journalExists());
        QCOMPARE(finishedRecords(run.fixture), uninterrupted);
    }

    void resumedExamGetsItsTimeBack()
    {
        StartedRun run(capitalsQuestions());
        run.state().exam = {20, 0, false};
        run.state().secondsLeft = 1200;
        QVERIFY(answerFirst(*run.window, 1));
        run.state().secondsLeft = 1111;
        run.state().secondsLeftReadAt = QDateTime::currentDateTime(); // the clock runs
        auto &keeper = run.window->journal();
        QVERIFY(keeper.examTimer().isEnabled());
        QVERIFY(keeper.examTimer().fire()); // 30 seconds on
        QCOMPARE(readJournal().journal->secondsLeft, 1111);

        run.fixture.start();
        app::QuorvinWindow *window = run.fixture.mainWindow();
        Program::instance()->resumeInterrupted(window->journal().interrupted()->run);
        QCOMPARE(window->state().exam, (testfiles::ExamSettings{20, 0, false}));
        QCOMPARE(window->state().CurrentIndex, 1);
        QCOMPARE(readJournal().journal->secondsLeft, 1111);
    }

    void unreadableJournalIsMovedAside()
    {
        ProgramFixture fixture;
        results::RunJournalStore store;
        QString error;
        QVERIFY(store.write("Quorvin run journal 1\nphase=running\n", &error));
        QVERIFY(journalExists());
        fixture.start();
        const ui::StatusNote *note = fixture.mainWindow()->statusNote();
        QVERIFY2(note->text().contains(store.path()), qPrintable(note->text()));
        QCOMPARE(ui::foreColor(note), ui::ColorCode::Red);
        QVERIFY(!journalExists());
        const QStringList aside =
            QDir(store.folder()).entryList({QStringLiteral("run-journal.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QFile moved(QDir(store.folder()).filePath(aside.first()));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("Quorvin run journal 1\nphase=running\n"));
        QVERIFY(!fixture.mainWindow()->journal().interrupted());
    }

    // Cut off between journalling the finished record and removing the journal: the next
    // start leaves exactly one whole record, whatever the results file held.
    void finishedRecordDueIsWrittenOnce_data()
    {
        QTest::addColumn<int>("written"); // characters of the record already in the file
        QTest::newRow("nothing written") << 0;
        QTest::newRow("cut off in its first line") << 7;
        QTest::newRow("cut off in a row") << 200;
        QTest::newRow("written whole") << -1;
    }
    void finishedRecordDueIsWrittenOnce()
    {
        QFETCH(int, written);
        ProgramFixture fixture;
        const QString stamp = QStringLiteral("11-5-2021_9 05 30_AM");
        const QString record =
            platform::FileText::decode(capitalsRecord(QStringLiteral("Ann Lee"), stamp, "CWCWCW"));
        const QString file = ResultsFolder + QStringLiteral("\\Capitals_Ann Lee_50 percent_") +
                             stamp + QStringLiteral("_Results.csv");
        const QString earlier =
            platform::FileText::decode(capitalsRecord(QStringLiteral("Bo"), stamp, "CCCCCC"));
        if (written != 0)
            fixture.writeFile(file,
                              (earlier + (written < 0 ? record : record.left(written))).toUtf8());
        results::RunJournal journal;
        journal.testFile = loadedTestPath();
        journal.testsFolder = QStringLiteral("c:\\Test\\Tests");
        journal.phase = results::RunJournal::Phase::Finishing;
        journal.recordFile = file;
        journal.stampText = stamp;
        journal.recordText = record;
        QString error;
        QVERIFY(results::RunJournalStore().write(results::journalBytes(journal), &error));

        fixture.start();
        QVERIFY(!journalExists());
        const QString text = platform::FileText::decode(fixture.readFile(file));
        QCOMPARE(text, (written != 0 ? earlier : QString()) + record);
        QVERIFY(!fixture.mainWindow()->journal().interrupted());
        QCOMPARE(ui::foreColor(fixture.mainWindow()->statusNote()),
                 ui::foreColor(fixture.mainWindow()->form().Label2));
    }
};

QTEST_MAIN(RunJournalWindowTest)
#include "tst_runjournal.moc"
