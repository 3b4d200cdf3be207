// Which choices can be picked, and how: an empty position never, a choice's text like its
// option while a question is asked.
#include "app/QuorvinWindow.h"
#include "support/TakingDriver.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QTest>

#include <optional>

using namespace quorvin;

namespace {

// Six true/false questions, every one with its choices in these places.
QList<testing::LoadedQuestion> trueFalse(const QStringList &choices, const QString &answer)
{
    QList<testing::LoadedQuestion> questions;
    for (int i = 1; i <= 6; ++i)
        questions << testing::LoadedQuestion{QStringLiteral("Is it so? "),
                                             QStringLiteral("claim %1").arg(i), answer, choices};
    return questions;
}

QList<bool> enabledOptions(app::QuorvinWindow *window)
{
    QList<bool> enabled;
    for (const QRadioButton *option : window->Option1())
        enabled << option->isEnabled();
    return enabled;
}

void clickText(ui::TextBox *box)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
}

} // namespace

class ChoiceClicksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Positions the drawing left empty cannot be picked while the question is asked; an
    // empty own answer is still the correct choice and stays.
    void emptyPositionsAreDisabled_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<bool>>("enabled");
        // The drawing fills the positions in order and leaves only the last ones empty; an
        // empty position between filled ones comes from a resumed record.
        QTest::addColumn<bool>("resumed");
        QTest::newRow("empty at the end")
            << QStringList{"True", "False", "", ""} << "True" << QList<bool>{1, 1, 0, 0} << false;
        QTest::newRow("empty between")
            << QStringList{"", "False", "", "True"} << "True" << QList<bool>{0, 1, 0, 1} << true;
        QTest::newRow("own answer empty")
            << QStringList{"", "False", "", ""} << "" << QList<bool>{1, 1, 0, 0} << false;
        QTest::newRow("none empty")
            << QStringList{"a", "b", "c", "d"} << "a" << QList<bool>{1, 1, 1, 1} << false;
    }

    void emptyPositionsAreDisabled()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, answer);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, resumed);
        std::optional<testing::StartedRun> started;
        if (resumed)
            started.emplace(testing::StartedRun::Resumed{}, trueFalse(choices, answer));
        else
            started.emplace(trueFalse(choices, answer));
        testing::StartedRun &run = *started;
        QVERIFY(testing::press(run.ui().StartNext));
        QCOMPARE(enabledOptions(run.window), enabled);

        // The first enabled choice is picked and confirmed; the next question asks alike.
        const int pick = int(enabled.indexOf(true));
        run.window->Option1().at(pick)->click();
        QVERIFY(testing::press(run.ui().SelectDone));
        QCOMPARE(run.state().AnswerChosen.at(0), choices.at(pick));
        QVERIFY(testing::press(run.ui().StartNext));
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("2"));
        QCOMPARE(enabledOptions(run.window), enabled);
    }

    // A click on a choice's text picks it while its option can be picked, and does nothing
    // otherwise.
    void aClickOnAChoicesTextPicksIt_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("picks");
        QTest::newRow("asking") << "asking" << 2 << true;
        QTest::newRow("asking, another pick") << "picked" << 3 << true;
        QTest::newRow("before the first question") << "waiting" << 1 << false;
        QTest::newRow("answered") << "answered" << 1 << false;
        QTest::newRow("review") << "review" << 1 << false;
        QTest::newRow("an empty position") << "empty" << 3 << false;
    }

    void aClickOnAChoicesTextPicksIt()
    {
        QFETCH(QString, stage);
        QFETCH(int, clicked);
        QFETCH(bool, picks);
        const bool empty = stage == QLatin1String("empty");
        testing::StartedRun run(empty ? trueFalse({"True", "False", "", ""}, "True")
                                      : testing::capitalsQuestions());
        auto &ui = run.ui();
        if (stage != QLatin1String("waiting"))
            QVERIFY(testing::press(ui.StartNext));
        if (stage == QLatin1String("picked"))
            run.window->Option1().at(0)->click();
        if (stage == QLatin1String("answered")) {
            run.window->Option1().at(0)->click();
            QVERIFY(testing::press(ui.SelectDone));
        }
        if (stage == QLatin1String("review")) {
            QStringList answers;
            for (const testing::LoadedQuestion &question : testing::capitalsQuestions())
                answers << question.answer;
            for (int p = 0; p < answers.size(); ++p) {
                if (p > 0)
                    QVERIFY(testing::press(ui.StartNext));
                QVERIFY(testing::answerWith(*run.window, answers.at(p)));
            }
            QVERIFY(run.state().testFinished);
            QVERIFY(testing::press(ui.Forward)); // the first question, its pick selected
        }
        QList<bool> checkedBefore;
        for (const QRadioButton *option : run.window->Option1())
            checkedBefore << option->isChecked();
        const QString doneBefore = ui.SelectDone->text();

        clickText(run.window->Text2().at(clicked));

        if (picks) {
            QVERIFY(run.window->Option1().at(clicked)->isChecked());
            QCOMPARE(run.state().ChosenChoice, clicked);
            QCOMPARE(ui.SelectDone->text(), QStringLiteral("DONE"));
            QVERIFY(ui.SelectDone->isEnabled());
        } else {
            QList<bool> checkedAfter;
            for (const QRadioButton *option : run.window->Option1())
                checkedAfter << option->isChecked();
            QCOMPARE(checkedAfter, checkedBefore);
            QCOMPARE(ui.SelectDone->text(), doneBefore);
        }
    }
};

QTEST_MAIN(ChoiceClicksTest)
#include "tst_choiceclicks.moc"
