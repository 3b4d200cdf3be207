// Taking a test given as an exam on the main window: its clock, the end when the time runs out,
// marks held back until the end, and what the student is asked before leaving it.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "results/RecordText.h"
#include "results/ResumableRun.h"
#include "support/Named.h"
#include "support/ResultsRecords.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "taking/RunState.h"
#include "taking/Score.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// The six "Capitals" questions given as an exam of these settings, Ann's name typed, not
// started.
std::unique_ptr<StartedRun> startExam(const testfiles::ExamSettings &exam)
{
    auto run = std::make_unique<StartedRun>(capitalsQuestions());
    run->window->startUp(); // the test again, now with its settings
    loadQuestions(run->fixture, QStringLiteral("Capitals"), capitalsQuestions(), {}, exam);
    return run;
}

void advanceClock(StartedRun &run, int seconds)
{
    auto *clock = run.fixture.doubles.clock;
    clock->set(clock->now().addSecs(seconds));
}

// The record "Capitals" would have with these picks: the answer where `results` says "C",
// nothing and "Wrong" where it says "T".
QByteArray expectedRecord(const StartedRun &run, const QString &results)
{
    QList<results::RecordRow> rows;
    int right = 0;
    const QList<LoadedQuestion> questions = capitalsQuestions();
    for (int p = 0; p < questions.size(); ++p) {
        const LoadedQuestion &question = questions.at(p);
        results::RecordRow row;
        row.stationary = question.stationary;
        row.question = question.fluid;
        row.correctAnswer = question.answer;
        for (int k = 0; k < 4; ++k)
            row.choices[size_t(k)] = question.choices.at(k);
        row.result = results.at(p) == u'C' ? QStringLiteral("Correct") : QStringLiteral("Wrong");
        row.answerChosen = results.at(p) == u'C' ? question.answer : QString();
        right += results.at(p) == u'C' ? 1 : 0;
        rows << row;
    }
    return recordBytes(QStringLiteral("BOR"),
                       taking::scorePercentText(taking::scorePercent(right, 6)), "Ann",
                       run.state().StampText, QStringLiteral("Capitals"), rows);
}

// Answers the next message box with the given button once it is up, noting its name.
void answerNextQuestion(QMessageBox::StandardButton button, QString *asked)
{
    QTimer::singleShot(0, [button, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        *asked = box->objectName();
        box->button(button)->click();
    });
}

bool anyMarkShown(const Ui::QuorvinWindow &ui, const QList<QRadioButton *> &options,
                  const QList<ui::TextBox *> &choices)
{
    for (QRadioButton *option : options) {
        if (ui::backColor(option) == ui::ColorCode::Red)
            return true;
    }
    for (ui::TextBox *box : choices) {
        if (ui::foreColor(box) == ui::ColorCode::Green)
            return true;
    }
    return !ui.Label13->text().isEmpty() || !ui.AnswersCorrect->text().isEmpty();
}

} // namespace

class ExamTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The clock starts with the first question and shows the time left once a second.
    void theClockStartsWithTheFirstQuestion()
    {
        auto run = startExam({20, 0, false});
        Ui::QuorvinWindow &ui = run->ui();
        QCOMPARE(run->fixture.mainWindow()->statusNote()->text(),
                 QStringLiteral("Exam: 20 minutes."));
        QVERIFY(ui.TimeLeft->isHidden());
        QVERIFY(!run->window->TimeLeftTimer()->isEnabled());
        QVERIFY(press(ui.StartNext));
        QVERIFY(ui.TimeLeft->isVisible());
        QCOMPARE(ui.TimeLeft->text(), QStringLiteral("20:00 left"));
        advanceClock(*run, 61);
        QVERIFY(run->window->TimeLeftTimer()->fire());
        QCOMPARE(ui.TimeLeft->text(), QStringLiteral("18:59 left"));
        advanceClock(*run, 14 * 60 - 1);
        QVERIFY(run->window->TimeLeftTimer()->fire());
        QCOMPARE(ui.TimeLeft->text(), QStringLiteral("5:00 left"));
        QCOMPARE(run->window->statusNote()->text(), QStringLiteral("5 minutes left."));
        advanceClock(*run, 4 * 60);
        QVERIFY(run->window->TimeLeftTimer()->fire());
        QCOMPARE(run->window->statusNote()->text(), QStringLiteral("1 minute left."));
    }

    // The time runs out while a question waits for its pick, or in the delay after one: the
    // run ends by itself, every open question recorded wrong with nothing chosen, and the
    // finished record is written as for any run.
    void theTimeRunsOut_data()
    {
        QTest::addColumn<bool>("duringTheDelay");
        QTest::newRow("mid-question") << false;
        QTest::newRow("during the delay") << true;
    }

    void theTimeRunsOut()
    {
        QFETCH(bool, duringTheDelay);
        auto run = startExam({1, 0, false});
        Ui::QuorvinWindow &ui = run->ui();
        const QStringList answers = capitalsAnswers();
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run->window, answers.at(0)));
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run->window, answers.at(1)));
        if (!duringTheDelay)
            QVERIFY(press(ui.StartNext));
        advanceClock(*run, 60);
        QVERIFY(run->window->TimeLeftTimer()->fire());

        const taking::RunState &state = run->state();
        QCOMPARE(state.phase, taking::RunPhase::Finished);
        QVERIFY(!run->window->Timer3()->isEnabled());
        QVERIFY(!run->window->TimeLeftTimer()->isEnabled());
        QCOMPARE(ui.TimeLeft->text(), QStringLiteral("0:00 left"));
        QVERIFY(ui.Forward->isVisible() && ui.CompleteButton->isVisible());
        QVERIFY(ui.SelectDone->isHidden() && ui.StartNext->isHidden());
        QCOMPARE(ui.Label13->text(), QStringLiteral("33.33 %"));
        QCOMPARE(run->window->statusNote()->text(),
                 QStringLiteral("Time is up: your answers were saved."));
        QCOMPARE(run->fixture.readFile(state.ResultsPath), expectedRecord(*run, "CCTTTT"));
    }

    // A confirmation at the very second the time runs out still counts; the last one ends the
    // run as always, and the clock has nothing more to end.
    void theLastConfirmationAtTheDeadlineCounts()
    {
        auto run = startExam({1, 0, false});
        const QStringList answers = capitalsAnswers();
        Ui::QuorvinWindow &ui = run->ui();
        for (int p = 0; p < 6; ++p) {
            QVERIFY(press(ui.StartNext));
            if (p == 5)
                advanceClock(*run, 60);
            QVERIFY(answerWith(*run->window, answers.at(p)));
        }
        QCOMPARE(run->state().phase, taking::RunPhase::Finished);
        QVERIFY(!run->window->TimeLeftTimer()->fire());
        QCOMPARE(run->fixture.readFile(run->state().ResultsPath), expectedRecord(*run, "CCCCCC"));
        QVERIFY(run->window->statusNote()->text().startsWith(QStringLiteral("Results saved: ")));
    }

    // Marks held back: while taking, a pick shows no mark, no score and no right answer; the
    // last confirmation shows them as every finish does. Without the setting they show at once.
    void marksWaitForTheEnd_data()
    {
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("marks at the end") << true;
        QTest::newRow("marks at once") << false;
    }

    void marksWaitForTheEnd()
    {
        QFETCH(bool, atEnd);
        auto run = startExam({0, 0, atEnd});
        Ui::QuorvinWindow &ui = run->ui();
        const QList<LoadedQuestion> questions = capitalsQuestions();
        for (int p = 0; p < 6; ++p) {
            QVERIFY(press(ui.StartNext));
            // A wrong pick for the first five, the right one for the last.
            const LoadedQuestion &question = questions.at(p);
            const QString pick =
                p == 5 ? question.answer
                       : (question.choices.at(0) == question.answer ? question.choices.at(1)
                                                                    : question.choices.at(0));
            QVERIFY(answerWith(*run->window, pick));
            const bool marked = anyMarkShown(ui, run->window->Option1(), run->window->Text2());
            QCOMPARE(marked, !atEnd || p == 5);
        }
        QCOMPARE(ui.Label13->text(), QStringLiteral("16.66 %"));
        QCOMPARE(ui.AnswersCorrect->text(), QStringLiteral("1/6"));
    }

    // During an exam "Save Test" is not offered, and leaving (Exit, the close box, Take Test)
    // is asked first; "No" keeps the exam going. After the end nothing is asked.
    void leavingAnExamIsAskedFirst()
    {
        auto run = startExam({0, 0, true});
        Ui::QuorvinWindow &ui = run->ui();
        QVERIFY(ui.mnuSaveTest->isEnabled());
        QVERIFY(press(ui.StartNext));
        QVERIFY(!ui.mnuSaveTest->isEnabled());

        QString asked;
        answerNextQuestion(QMessageBox::No, &asked);
        ui.mnuExitItem->trigger();
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QVERIFY(!run->window->Timer1()->isEnabled());

        asked.clear();
        answerNextQuestion(QMessageBox::No, &asked);
        QVERIFY(!run->window->close());
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QVERIFY(!run->window->Timer1()->isEnabled());

        asked.clear();
        answerNextQuestion(QMessageBox::No, &asked);
        ui.mnuOpenTestItem->trigger();
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QVERIFY(ui.StartNext->isEnabled() || ui.SelectDone->isVisible());
        QCOMPARE(run->state().phase, taking::RunPhase::Asking);

        asked.clear();
        answerNextQuestion(QMessageBox::Yes, &asked);
        ui.mnuExitItem->trigger();
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QVERIFY(run->window->Timer1()->isEnabled());
    }

    // A practice test, "Take It" and Resume Test would replace the exam as well: asked first.
    void replacingAnExamIsAskedFirst()
    {
        auto run = startExam({0, 0, true});
        QVERIFY(press(run->ui().StartNext));
        const QString other = QStringLiteral("c:\\Test\\Tests\\Other.csv");
        run->fixture.writeFile(other, testFileBytes("Other", numberedQuestions(6)));

        QString asked;
        answerNextQuestion(QMessageBox::No, &asked);
        Program::instance()->loadPickedTest(other);
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QCOMPARE(run->state().phase, taking::RunPhase::Asking);
        QVERIFY(!run->window->Timer4()->isEnabled()); // no load waits

        asked.clear();
        answerNextQuestion(QMessageBox::No, &asked);
        results::ResumableRun saved;
        saved.testName = QStringLiteral("Saved");
        QVERIFY(!run->window->resumeRun(
            saved, QStringLiteral("c:\\Test\\Tests\\Results\\Not Finished_Saved.csv")));
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QCOMPARE(run->state().testName, QStringLiteral("Capitals"));

        asked.clear();
        answerNextQuestion(QMessageBox::Yes, &asked);
        Program::instance()->loadPickedTest(other);
        QCOMPARE(asked, QStringLiteral("EndExamQuestion"));
        QVERIFY(run->window->Timer4()->fire());
        QCOMPARE(run->state().testName, QStringLiteral("Other"));
        QVERIFY(run->state().exam.isEmpty());
    }

    void nothingIsAskedAfterTheEnd()
    {
        auto run = startExam({0, 0, true});
        QVERIFY(run->answerAll(capitalsAnswers()));
        QVERIFY(run->ui().mnuSaveTest->isEnabled());
        run->ui().mnuExitItem->trigger(); // no question: a box would hang here
        QVERIFY(run->window->Timer1()->isEnabled());
    }
};

QTEST_MAIN(ExamTest)
#include "tst_exam.moc"
