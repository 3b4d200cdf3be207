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

Q_DECLARE_METATYPE(QList<quorvin::testing::LoadedQuestion>)

namespace {

using Run = StartedRun;

// Two rows share the fluid part "Texas" (slots 1 and 3); the later one's answer is Dallas.
QList<LoadedQuestion> sharedFluidQuestions(const QStringList &earlierChoices)
{
    QList<LoadedQuestion> questions = capitalsQuestions();
    questions[1] = {"The Capital of : ", "Texas", "Austin", earlierChoices};
    questions[3] = {
        "The Capital of : ", "Texas", "Dallas", {"Dallas", "Austin", "Denver", "Juneau"}};
    return questions;
}

} // namespace

class AskingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startShowsTheFirstQuestion()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QCOMPARE(ui.QuestionNumber->text(), QStringLiteral("1"));
        QCOMPARE(ui.TotalNumber->text(), QStringLiteral("6"));
        QCOMPARE(ui.Text4->text(), QStringLiteral("The Capital of : "));
        QCOMPARE(ui.Text3->text(), QStringLiteral("Alabama"));
        QStringList shown;
        for (ui::TextBox *box : run.window->Text2())
            shown << box->text();
        QCOMPARE(shown, (QStringList{"Juneau", "Montgomery", "Phoenix", "Denver"}));
        QVERIFY(!ui.StartNext->isVisible());
        QVERIFY(ui.SelectDone->isVisible());
        QCOMPARE(ui.SelectDone->text(), QStringLiteral("SELECT"));
        QVERIFY(!ui.SelectDone->isEnabled());
        for (QRadioButton *option : run.window->Option1())
            QVERIFY(option->isEnabled() && !option->isChecked());
        QVERIFY(ui.Text1->isLocked());
        QVERIFY(!ui.Frame2->isEnabled());
        QVERIFY(!run.window->Timer3()->isEnabled());
        QCOMPARE(run.state().CorrectAnswer.at(0), QStringLiteral("Montgomery"));
        QCOMPARE(run.state().TestQuestionFluid.at(0), QStringLiteral("Alabama"));
        QCOMPARE(run.state().TestPosition4.at(0), QStringLiteral("Denver"));
    }

    void confirmationScoresTheLastPick_data()
    {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("redOption");
        QTest::newRow("right") << QList<int>{1} << "Correct"
                               << "Montgomery"
                               << "1/1"
                               << "100 %" << -1;
        QTest::newRow("wrong") << QList<int>{0} << "Wrong"
                               << "Juneau"
                               << "0/1"
                               << "0 %" << 0;
        QTest::newRow("wrong, then right") << QList<int>{0, 1} << "Correct"
                                           << "Montgomery"
                                           << "1/1"
                                           << "100 %" << -1;
        QTest::newRow("right, then wrong") << QList<int>{1, 3} << "Wrong"
                                           << "Denver"
                                           << "0/1"
                                           << "0 %" << 3;
    }

    void confirmationScoresTheLastPick()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, holder);
        QFETCH(QString, chosen);
        QFETCH(QString, correct);
        QFETCH(QString, percent);
        QFETCH(int, redOption);
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        for (int k : picks) {
            QVERIFY(press(run.window->Option1()[k]));
            QCOMPARE(ui.SelectDone->text(), QStringLiteral("DONE"));
            QCOMPARE(run.state().ChosenChoice, k);
        }
        QVERIFY(press(ui.SelectDone));

        QCOMPARE(run.state().CorrectHolder.at(0), holder);
        QCOMPARE(run.state().AnswerChosen.at(0), chosen);
        QCOMPARE(ui.AnswersCorrect->text(), correct);
        QCOMPARE(ui.Label13->text(), percent);
        QVERIFY(ui.Label14->isVisible());
        QCOMPARE(ui.TotalQuestions->text(), QStringLiteral("1"));
        QCOMPARE(ui::foreColor(run.window->Text2()[1]), Color::Green);
        for (int k = 0; k < 4; ++k) {
            QRadioButton *option = run.window->Option1()[k];
            QVERIFY(!option->isEnabled());
            QCOMPARE(ui::backColor(option), k == redOption ? Color::Red : Color::ButtonFace);
        }
        QCOMPARE(run.state().CurrentIndex, 1);
        QVERIFY(!ui.SelectDone->isVisible());
        QVERIFY(ui.StartNext->isVisible() && ui.StartNext->isEnabled());
        QCOMPARE(ui.StartNext->text(), QStringLiteral("NEXT"));
        QCOMPARE(ui::backColor(ui.StartNext), Color::Green);
        QVERIFY(run.window->Timer3()->isEnabled());
    }

    void asksInTheChosenOrder_data()
    {
        QTest::addColumn<QStringList>("randomOrder");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("In Order") << QStringList()
                                  << QStringList{"Alabama",  "Alaska",     "Arizona",
                                                 "Arkansas", "California", "Colorado"};
        QTest::newRow("Random") << QStringList{"3", "1", "6", "2", "5", "4"}
                                << QStringList{"Arizona", "Alabama",    "Colorado",
                                               "Alaska",  "California", "Arkansas"};
    }

    void asksInTheChosenOrder()
    {
        QFETCH(QStringList, randomOrder);
        QFETCH(QStringList, asked);
        Run run(capitalsQuestions(), "Ann", randomOrder);
        auto &ui = run.ui();
        const auto questions = capitalsQuestions();
        QVERIFY(press(ui.StartNext));
        for (int position = 0; position < asked.size(); ++position) {
            QCOMPARE(ui.QuestionNumber->text(), QString::number(position + 1));
            QCOMPARE(ui.Text3->text(), asked.at(position));
            QString answer;
            for (const auto &question : questions)
                if (question.fluid == asked.at(position))
                    answer = question.answer;
            QVERIFY(answerWith(*run.window, answer));
            QCOMPARE(run.state().CorrectHolder.at(position), QStringLiteral("Correct"));
            if (position + 1 < asked.size())
                QVERIFY(press(ui.StartNext));
        }
        QCOMPARE(run.state().TestQuestionFluid.values(), asked);
        QCOMPARE(ui.AnswersCorrect->text(), QStringLiteral("6/6"));
        QVERIFY(run.state().testFinished);
    }

    void nextCancelsThePendingBeep()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run.window, QStringLiteral("Montgomery")));
        QVERIFY(press(ui.StartNext));
        QVERIFY(!run.window->Timer3()->fire());
        QCOMPARE(run.fixture.doubles.beeper->beeps, 0);
        QCOMPARE(ui.QuestionNumber->text(), QStringLiteral("2"));
        QCOMPARE(ui.Text3->text(), QStringLiteral("Alaska"));
    }

    void timerBeepsAndShowsTheNextQuestion()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run.window, QStringLiteral("Juneau")));
        QVERIFY(run.window->Timer3()->fire());
        QCOMPARE(run.fixture.doubles.beeper->beeps, 1);
        QVERIFY(!run.window->Timer3()->isEnabled());
        QCOMPARE(ui.QuestionNumber->text(), QStringLiteral("2"));
        QCOMPARE(ui.Text3->text(), QStringLiteral("Alaska"));
        QVERIFY(!ui.StartNext->isVisible());
        QCOMPARE(ui.SelectDone->text(), QStringLiteral("SELECT"));
        QCOMPARE(ui::foreColor(run.window->Text2()[0]), Color::Black);
        QCOMPARE(ui::backColor(run.window->Option1()[0]), Color::ButtonFace);
    }

    void timerAfterAResetLeavesNoStart()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run.window, QStringLiteral("Montgomery")));
        run.window->startUp(); // another test picked while the delay runs
        QVERIFY(run.window->Timer3()->fire());
        QCOMPARE(run.fixture.doubles.beeper->beeps, 1);
        QVERIFY(ui.StartNext->text().isEmpty());
        QVERIFY(!ui.StartNext->isEnabled());
        QVERIFY(run.state().TestQuestionFluid.values().isEmpty());
    }

    void oneBeepAfterTheFinish()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(run.answerAll(
            {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento", "Denver"}));
        QVERIFY(run.state().testFinished);
        QVERIFY(run.window->Timer3()->fire());
        QVERIFY(!run.window->Timer3()->fire());
        QCOMPARE(run.fixture.doubles.beeper->beeps, 1);
        QCOMPARE(run.state().CurrentIndex, 5);
        QCOMPARE(ui.Text3->text(), QStringLiteral("Colorado"));
        QVERIFY(!ui.SelectDone->isVisible());
    }

    void finishTurnsTheWindowIntoReview_data()
    {
        QTest::addColumn<QString>("lastPick");
        QTest::addColumn<quint32>("numberColor");
        QTest::addColumn<int>("redOption");
        QTest::newRow("last answer right") << "Denver" << Color::Green << -1;
        QTest::newRow("last answer wrong") << "Phoenix" << Color::Red << 1;
    }

    void finishTurnsTheWindowIntoReview()
    {
        QFETCH(QString, lastPick);
        QFETCH(quint32, numberColor);
        QFETCH(int, redOption);
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(run.answerAll(
            {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento", lastPick}));
        QVERIFY(run.state().testFinished);
        QCOMPARE(run.state().CurrentIndex, 5);
        QCOMPARE(ui::foreColor(ui.QuestionNumber), numberColor);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ui::backColor(run.window->Option1()[k]),
                     k == redOption ? Color::Red : Color::ButtonFace);
        QVERIFY(!ui.StartNext->isVisible());
        QVERIFY(!ui.SelectDone->isVisible());
        for (QPushButton *button : {ui.Forward, ui.Backward, ui.CompleteButton})
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    }

    void sharedFluidPartRecordsTheLaterAnswer_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("correctCount");
        QTest::addColumn<int>("redOption");
        // The earlier Texas row (answer Austin) shows Austin and Dallas.
        QTest::newRow("own answer: scored right, marked red") << "Austin"
                                                              << "Correct" << 2 << 0;
        QTest::newRow("later row's answer: scored wrong, not red") << "Dallas"
                                                                   << "Wrong" << 1 << -1;
    }

    void sharedFluidPartRecordsTheLaterAnswer()
    {
        QFETCH(QString, pick);
        QFETCH(QString, holder);
        QFETCH(int, correctCount);
        QFETCH(int, redOption);
        Run run(sharedFluidQuestions({"Austin", "Dallas", "Juneau", "Phoenix"}));
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QVERIFY(answerWith(*run.window, QStringLiteral("Montgomery")));
        QVERIFY(press(ui.StartNext));
        QCOMPARE(run.state().CorrectAnswer.at(1), QStringLiteral("Dallas"));
        QVERIFY(answerWith(*run.window, pick));
        QCOMPARE(run.state().CorrectHolder.at(1), holder);
        QCOMPARE(run.state().CorrectCount, correctCount);
        QCOMPARE(ui::foreColor(run.window->Text2()[0]), Color::Green); // the row's own answer
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ui::backColor(run.window->Option1()[k]),
                     k == redOption ? Color::Red : Color::ButtonFace);
    }

    void emptyOwnAnswerIsTheCorrectChoice()
    {
        QList<LoadedQuestion> questions = capitalsQuestions();
        questions[0] = {"The Capital of : ", "Nowhere", "", {"Juneau", "", "Phoenix", "Denver"}};
        Run run(questions);
        QVERIFY(press(run.ui().StartNext));
        QVERIFY(answerWith(*run.window, QString()));
        QCOMPARE(run.state().CorrectHolder.at(0), QStringLiteral("Correct"));
        QCOMPARE(run.ui().AnswersCorrect->text(), QStringLiteral("1/1"));
    }

    void enterOnAnOptionMovesTheFocusOnly()
    {
        Run run(capitalsQuestions());
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QRadioButton *option = run.window->Option1()[1];
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return); // "SELECT" is disabled: the focus stays
        QCOMPARE(run.window->focusWidget(), option);
        QVERIFY(press(option));
        QTest::keyClick(option, Qt::Key_Return);
        QCOMPARE(run.window->focusWidget(), ui.SelectDone);
        QCOMPARE(run.state().CurrentIndex, 0); // not pressed
        QCOMPARE(ui.SelectDone->text(), QStringLiteral("DONE"));
        QTest::keyClick(ui.SelectDone, Qt::Key_Return); // the second Enter presses it
        QCOMPARE(run.state().CurrentIndex, 1);
    }

    void selfFinish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<LoadedQuestion>>("questions");
        QTest::addColumn<int>("stopsAt"); // asked position left waiting, or -1 when finished
        QTest::addColumn<int>("correctCount");
        QTest::newRow("answers everything") << "self finish" << capitalsQuestions() << -1 << 6;
        QTest::newRow("other case is an ordinary name")
            << "Self Finish" << capitalsQuestions() << 0 << 0;
        QTest::newRow("shared fluid part: the later answer is picked")
            << "self finish" << sharedFluidQuestions({"Austin", "Dallas", "Juneau", "Phoenix"})
            << -1 << 5;
        QTest::newRow("stops where the recorded answer is not shown")
            << "self finish" << sharedFluidQuestions({"Austin", "Denver", "Juneau", "Phoenix"}) << 1
            << 1;
    }

    void selfFinish()
    {
        QFETCH(QString, name);
        QFETCH(QList<LoadedQuestion>, questions);
        QFETCH(int, stopsAt);
        QFETCH(int, correctCount);
        Run run(questions, name);
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QCOMPARE(run.state().CorrectCount, correctCount);
        if (stopsAt < 0) {
            QVERIFY(run.state().testFinished);
            QCOMPARE(run.state().CorrectHolder.size(), questions.size());
            QVERIFY(run.window->Timer3()->isEnabled()); // one beep still to come
        } else {
            QVERIFY(!run.state().testFinished);
            QCOMPARE(run.state().CurrentIndex, stopsAt);
            QCOMPARE(run.state().CorrectHolder.size(), qsizetype(stopsAt));
            QCOMPARE(ui.SelectDone->text(), QStringLiteral("SELECT"));
            QVERIFY(!run.window->Timer3()->isEnabled());
        }
    }
};

QTEST_MAIN(AskingTest)
#include "tst_asking.moc"
