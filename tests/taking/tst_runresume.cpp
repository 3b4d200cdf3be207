// A saved run taken up again from its record alone, in a program started afresh: the main
// window shows it as it was, asks the first unanswered question with its recorded choices in
// their places, and the run goes on and ends as any run, its finished record beside the saved
// one.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "progress/ResumeTest.h"
#include "results/ResultsReader.h"
#include "support/Named.h"
#include "support/TakingDriver.h"
#include "taking/RecordRows.h"
#include "taking/RunState.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

const QString MovedResults = QStringLiteral("c:\\Test\\Tests\\Week 2\\Results\\");

progress::ResumeTest *openResumeTest(app::QuorvinWindow &window)
{
    window.form().mnuResumeTest->trigger();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<progress::ResumeTest *>(top); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QList<results::StoredRecord> readRecords(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const platform::RegionalForms forms(QLocale::c());
    const results::StampReader stamps(forms);
    results::ResultsReader reader(&buffer, stamps);
    QList<results::StoredRecord> records;
    results::StoredRecord record;
    QString problem;
    while (reader.next(record, problem) == results::ResultsReader::Outcome::Record)
        records << record;
    return records;
}

QStringList shownChoices(app::QuorvinWindow &window)
{
    QStringList texts;
    for (ui::TextBox *box : window.Text2())
        texts << box->text();
    return texts;
}

} // namespace

class RunResumeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resumedRunGoesOnAndEnds_data()
    {
        QTest::addColumn<QStringList>("randomOrder"); // empty: "In Order"
        QTest::addColumn<int>("answered");            // before the save
        QTest::newRow("in order, saved in the middle") << QStringList{} << 3;
        QTest::newRow("random, saved in the middle")
            << QStringList{"4", "1", "6", "2", "5", "3"} << 2;
        QTest::newRow("in order, one question left") << QStringList{} << 5;
        QTest::newRow("random, saved before the first answer")
            << QStringList{"6", "5", "4", "3", "2", "1"} << 0;
    }

    void resumedRunGoesOnAndEnds()
    {
        QFETCH(QStringList, randomOrder);
        QFETCH(int, answered);
        const bool inOrder = randomOrder.isEmpty();

        // A run answered part of the way, every second answer wrong, then saved.
        StartedRun run(capitalsQuestions(), QStringLiteral("Ann"), randomOrder);
        auto &form = run.ui();
        QList<results::RecordRow> asked; // what each position shows, as the record holds it
        for (int p = 0; p < 6; ++p)
            asked << taking::unfinishedRow(run.state(), p, inOrder);
        for (int p = 0; p < answered; ++p) {
            QVERIFY(press(form.StartNext));
            QString pick = run.state().CorrectAnswer.at(p);
            if (p % 2 == 1)
                pick = asked.at(p).choices[0] == pick ? asked.at(p).choices[1]
                                                      : asked.at(p).choices[0];
            QVERIFY(answerWith(*run.window, pick));
            run.window->Timer3()->setEnabled(false);
        }
        const int rightBefore = run.state().CorrectCount;
        form.mnuSaveTest->trigger();
        const QString saved = run.state().ResultsPath;
        QVERIFY2(run.fixture.exists(saved), qPrintable(saved));
        const QByteArray savedBytes = run.fixture.readFile(saved);

        // The record moved to another tests folder's Results; the program started afresh.
        const QString moved = MovedResults + saved.mid(saved.lastIndexOf(u'\\') + 1);
        run.fixture.writeFile(moved, savedBytes);
        QVERIFY(QFile::remove(run.fixture.hostPath(saved)));
        run.fixture.stop();
        run.fixture.start();
        app::QuorvinWindow &window = *run.fixture.mainWindow();
        auto &ui = window.form();

        progress::ResumeTest *resume = openResumeTest(window);
        QVERIFY(resume);
        QCOMPARE(resume->listed().size(), 1);
        QTest::mouseClick(named<QPushButton>(resume, "ResumeSelected"), Qt::LeftButton);

        // As it was, asking the first unanswered question with its choices in their places.
        QCOMPARE(ui.Label5->text(), QStringLiteral("Capitals"));
        QCOMPARE(ui.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(ui.TotalNumber->text(), QStringLiteral("6"));
        QCOMPARE(ui.QuestionNumber->text(), QString::number(answered + 1));
        if (answered > 0) {
            QCOMPARE(ui.AnswersCorrect->text(),
                     QStringLiteral("%1/%2").arg(rightBefore).arg(answered));
            QVERIFY(ui.Label13->text().endsWith(QStringLiteral(" %")));
        }
        QCOMPARE(ui.Text3->text(), asked.at(answered).question);
        QCOMPARE(ui.Text4->text(), asked.at(answered).stationary);
        QCOMPARE(shownChoices(window),
                 QStringList(asked.at(answered).choices.begin(), asked.at(answered).choices.end()));
        QVERIFY(ui.SelectDone->isVisible());
        QVERIFY(!ui.Frame2->isEnabled());

        // The rest answered rightly: the run ends as any run does.
        for (int p = answered; p < 6; ++p) {
            if (p > answered)
                QVERIFY(press(ui.StartNext));
            QCOMPARE(ui.Text3->text(), asked.at(p).question);
            QVERIFY(answerWith(window, asked.at(p).correctAnswer));
            window.Timer3()->setEnabled(false);
        }
        QVERIFY(window.state().testFinished);
        QVERIFY(ui.Backward->isVisible() && ui.CompleteButton->isVisible());

        // The finished record, in the Results folder that held the saved one: the earlier
        // answers as they were, the later ones right, the questions in their asked order.
        const QString finished = window.state().ResultsPath;
        QVERIFY2(finished.startsWith(MovedResults + QStringLiteral("Capitals_Ann_")),
                 qPrintable(finished));
        const QList<results::StoredRecord> records = readRecords(run.fixture.readFile(finished));
        QCOMPARE(records.size(), 1);
        const results::StoredRecord &record = records.first();
        QVERIFY(record.finished);
        QCOMPARE(record.rows.count(), 6);
        const QList<results::StoredRecord> before = readRecords(savedBytes);
        QCOMPARE(before.size(), 1);
        for (int p = 0; p < 6; ++p) {
            QCOMPARE(record.rows.text(p, results::QuestionColumn), asked.at(p).question);
            for (int k = 0; k < 4; ++k)
                QCOMPARE(record.rows.text(p, results::Choice1Column + k), asked.at(p).choices[k]);
            const QString result = p < answered ? before.first().rows.text(p, results::ResultColumn)
                                                : QStringLiteral("Correct");
            QCOMPARE(record.rows.text(p, results::ResultColumn), result);
        }
        const int right = rightBefore + 6 - answered;
        QCOMPARE(record.score, std::optional<double>(std::trunc(right * 10000.0 / 6) / 100));
        // The saved record stays as it was.
        QCOMPARE(run.fixture.readFile(moved), savedBytes);
    }

    // Resuming replaces a run on screen, and a pending deferred load does not come after it.
    void resumeReplacesTheRunOnScreen()
    {
        StartedRun run(capitalsQuestions(), QStringLiteral("Bo"));
        QVERIFY(press(run.ui().StartNext));
        run.ui().mnuSaveTest->trigger();
        QVERIFY(answerWith(*run.window, run.state().CorrectAnswer.at(0)));
        QVERIFY(press(run.ui().StartNext));
        run.window->Timer4()->setEnabled(true);
        progress::ResumeTest *resume = openResumeTest(*run.window);
        QVERIFY(resume);
        resume->resumeSelected();
        QVERIFY(!run.window->Timer4()->isEnabled());
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("1"));
        QCOMPARE(run.state().CorrectCount, 0);
        QCOMPARE(run.ui().Text3->text(), QStringLiteral("Alabama"));
        QCOMPARE(run.state().testsFolder, QStringLiteral("c:\\Test\\Tests"));
    }
};

QTEST_MAIN(RunResumeTest)
#include "tst_runresume.moc"
