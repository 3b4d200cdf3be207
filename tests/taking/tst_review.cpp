/*
 * Checks paging through the questions of a finished run and what pressing START does after that.
 * StartedRun sets up a run from given questions, answerAll() answers it to the end, and page()
 * then presses the buttons, after which the cases compare the form with the recorded columns.
 * Paging starts from the last question, position 5 of 0 to 5, so the expected positions are
 * counted from there.
 */
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "support/TakingDriver.h"
#include "ui/Colors.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QRadioButton>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;
namespace Color = quorvin::ui::ColorCode;

namespace {

// Ann Lee's Capitals run: the fourth answer wrong.
const QStringList capitalsPicks = {"Montgomery", "Juneau",     "Phoenix",
                                   "Sacramento", "Sacramento", "Denver"};

// Presses "<" (B) and ">" (F) in the order given.
bool page(StartedRun &run, const QString &presses)
{
    // Any letter other than F counts as "<". Stops at the first press that fails, so the caller's
    // QVERIFY reports it and no later press hides it.
    for (const QChar key : presses) {
        if (!press(key == QLatin1Char('F') ? run.ui().Forward : run.ui().Backward))
            return false;
    }
    return true;
}

// Everything a page must not change.
QList<QStringList> allColumns(taking::RunState &s)
{
    // Takes copies of the values, so a list made before paging can be compared with one made after
    // it.
    QList<QStringList> columns;
    for (const platform::RunColumn *column :
         {&s.Data1, &s.Data2, &s.Data3, &s.Data4, &s.SelectionPosition1, &s.SelectionPosition2,
          &s.SelectionPosition3, &s.SelectionPosition4, &s.TestQuestionStationary,
          &s.TestQuestionFluid, &s.TestPosition1, &s.TestPosition2, &s.TestPosition3,
          &s.TestPosition4, &s.CorrectAnswer, &s.AnswerChosen, &s.CorrectHolder, &s.random})
        columns << column->values();
    return columns;
}

} // namespace

class ReviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagingWrapsAtBothEnds_data()
    {
        // The finish leaves position 5. "F" wraps to 0, "B" goes to 4, and "FB" goes to 0 and then
        // wraps back to 5; six presses one way make a full round.
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("position");
        QTest::newRow("> from the last shows the first") << "F" << 0;
        QTest::newRow("< from the finish") << "B" << 4;
        QTest::newRow("< from the first shows the last") << "FB" << 5;
        QTest::newRow("six > return to the start") << "FFFFFF" << 5;
        QTest::newRow("six < return to the start") << "BBBBBB" << 5;
    }

    void pagingWrapsAtBothEnds()
    {
        QFETCH(QString, presses);
        QFETCH(int, position);
        StartedRun run(capitalsQuestions());
        QVERIFY(run.answerAll(capitalsPicks));
        QVERIFY(page(run, presses));
        QCOMPARE(run.state().CurrentIndex, position);
        QCOMPARE(run.ui().QuestionNumber->text(), QString::number(position + 1));
        QCOMPARE(run.ui().Text3->text(), run.state().TestQuestionFluid.at(position));
    }

    void pageShowsWhatWasRecorded_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QStringList>("choices");
        // The green choice is the right answer and the selected one is what was picked; they
        // differ only when the answer was wrong.
        QTest::addColumn<int>("green"); // choice in green, -1 for none
        QTest::addColumn<int>("selected");
        QTest::addColumn<quint32>("numberColor");
        QTest::newRow("answered right")
            << "F" << QStringList{"Juneau", "Montgomery", "Phoenix", "Denver"} << 1 << 1
            << Color::Green;
        // Four presses go from 5 through 0, 1 and 2 to position 3, the question answered wrongly.
        // Little Rock at index 3 is green, and the picked Sacramento at index 1 is only selected;
        // the red goes to the question number.
        QTest::newRow("answered wrong: selected, not red")
            << "FFFF" << QStringList{"Denver", "Sacramento", "Montgomery", "Little Rock"} << 3 << 1
            << Color::Red;
    }

    void pageShowsWhatWasRecorded()
    {
        QFETCH(QString, presses);
        QFETCH(QStringList, choices);
        QFETCH(int, green);
        QFETCH(int, selected);
        QFETCH(quint32, numberColor);
        StartedRun run(capitalsQuestions());
        QVERIFY(run.answerAll(capitalsPicks));
        QVERIFY(page(run, presses));
        auto &ui = run.ui();
        QCOMPARE(ui.Text4->text(), QStringLiteral("The Capital of : "));
        for (int k = 0; k < 4; ++k) {
            // Text2 and Option1 are parallel: index k is the text and the button of the same
            // choice.
            ui::TextBox *box = run.window->Text2()[k];
            QRadioButton *option = run.window->Option1()[k];
            QCOMPARE(box->text(), choices.at(k));
            QCOMPARE(ui::foreColor(box), k == green ? Color::Green : Color::WindowText);
            QCOMPARE(option->isChecked(), k == selected);
            // The selected button keeps the ordinary background, so a choice is marked by its text
            // colour and its selection alone.
            QCOMPARE(ui::backColor(option), Color::ButtonFace);
        }
        QCOMPARE(ui::foreColor(ui.QuestionNumber), numberColor);
    }

    void recordedAnswerMissingFromTheChoices()
    {
        // Two rows share the fluid part; the earlier one does not show the later one's answer.
        QList<LoadedQuestion> questions = capitalsQuestions();
        // The right answer for a page is looked up by fluid part and the last row wins, so both
        // Texas questions get Dallas. The choices here do not contain Dallas, so no box turns
        // green.
        questions[1] = {
            "The Capital of : ", "Texas", "Austin", {"Austin", "Denver", "Juneau", "Phoenix"}};
        questions[3] = {
            "The Capital of : ", "Texas", "Dallas", {"Dallas", "Austin", "Denver", "Juneau"}};
        StartedRun run(questions);
        QVERIFY(
            run.answerAll({"Montgomery", "Austin", "Phoenix", "Dallas", "Sacramento", "Denver"}));
        // From position 5, two presses reach position 1, the earlier Texas question.
        QVERIFY(page(run, "FF"));
        // The recorded result is still "Correct" for Austin, though the page shows the number in
        // red: the colour comes from the lookup, not from this column.
        QCOMPARE(run.state().CorrectHolder.at(1), QStringLiteral("Correct"));
        for (ui::TextBox *box : run.window->Text2())
            QCOMPARE(ui::foreColor(box), Color::WindowText);
        QVERIFY(run.window->Option1()[0]->isChecked());
        QCOMPARE(ui::foreColor(run.ui().QuestionNumber), Color::Red);
    }

    void pagingChangesNoScoreOrColumn()
    {
        // The third argument is the order of asking, so the first answer below belongs to question
        // 3, Phoenix. Only the last, Denver for question 4, is wrong, which makes the 5 correct
        // checked later.
        StartedRun run(capitalsQuestions(), "Ann", {"3", "1", "6", "2", "5", "4"});
        QVERIFY(
            run.answerAll({"Phoenix", "Montgomery", "Denver", "Juneau", "Sacramento", "Denver"}));
        auto &ui = run.ui();
        const QList<QStringList> columns = allColumns(run.state());
        const auto score = run.state().ScorePercent;
        const QStringList labels = {ui.AnswersCorrect->text(), ui.Label13->text(),
                                    ui.TotalQuestions->text()};
        // Crosses the wrap in both directions and stops at position 3, so passing the last
        // question again would show up in the score or the columns.
        QVERIFY(page(run, "FFBFFFFFFFBBBB"));
        QCOMPARE(allColumns(run.state()), columns);
        QCOMPARE(run.state().CorrectCount, 5);
        QCOMPARE(run.state().ScorePercent, score);
        QCOMPARE(
            (QStringList{ui.AnswersCorrect->text(), ui.Label13->text(), ui.TotalQuestions->text()}),
            labels);
        QVERIFY(run.state().testFinished);
    }

    void startAfterTheFinishClosesTheProgram()
    {
        // The cleaned name changes the name box, which brings "START" back.
        StartedRun run(capitalsQuestions(), "Ann/Lee");
        QVERIFY(run.answerAll(capitalsPicks));
        auto &ui = run.ui();
        QCOMPARE(ui.StartNext->text(), QStringLiteral("START"));
        QVERIFY(press(ui.StartNext));
        // The press empties the form and disables paging at once, but the program does not end
        // yet.
        QVERIFY(!ui.Forward->isEnabled() && !ui.Backward->isEnabled());
        QVERIFY(ui.QuestionNumber->text().isEmpty());
        QVERIFY(ui.TotalNumber->text().isEmpty());
        QVERIFY(ui.Text3->text().isEmpty() && ui.Text4->text().isEmpty());
        for (ui::TextBox *box : run.window->Text2())
            QVERIFY(box->text().isEmpty());
        QVERIFY(!ui.SelectDone->isEnabled());
        QCOMPARE(run.fixture.doubles.programEnd->ends, 0);
        // The ending itself is left to Timer1; firing it by hand takes the count from 0 to 1
        // without a wait.
        QVERIFY(run.window->Timer1()->fire());
        QCOMPARE(run.fixture.doubles.programEnd->ends, 1);
    }
};

// The cases press real widgets, so a QApplication is needed.
QTEST_MAIN(ReviewTest)
#include "tst_review.moc"
