// The student's path through the main window by keyboard alone: where the focus goes, what
// the keys 1 to 4, the arrows and Enter do, and what assistive technology is told.

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Timer.h"
#include "results/ResumableRun.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Announcer.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

using namespace quorvin;
using quorvin::testing::focusName;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;
using quorvin::testing::StartedRun;

namespace {

// The names assistive technology was told of, label by label, while a test listens.
QList<QPair<QObject *, QString>> toldNames;

void listen(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface *read = event->accessibleInterface();
    toldNames << qMakePair(event->object(), read ? read->text(QAccessible::Name) : QString());
}

bool wasTold(QObject *label, const QString &name)
{
    return toldNames.contains(qMakePair(label, name));
}

// The control that a key typed now reaches: an open menu, or else the focused control.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

// Types one key where the keyboard is; false when nothing has the focus.
bool type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// A loaded run of the six "Capitals" questions, started with "START", its window active.
struct AskingRun : StartedRun
{
    AskingRun() : StartedRun(testing::capitalsQuestions())
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
        ui().StartNext->click();
    }
};

// What a screen reader reads as the control's name, through Qt's accessibility interface.
QString accessibleName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class KeyboardPathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole road by keys alone, each sent to whichever control has the focus: the name,
    // "Take Test" from the menu, the only file of the picker, "START", then every question
    // in three keys: its number key (which leaves the focus on "DONE"), Enter to confirm and
    // Enter for "NEXT".
    void wholeTestByKeysAlone()
    {
        ProgramFixture fixture;
        testing::writeTestFile(fixture, "c:\\Test\\Tests\\Keys.csv", "Keys", 6);
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        auto &form = window->form();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));

        QTest::keyClicks(keyTarget(), QStringLiteral("Ann"));
        QCOMPARE(form.Text1->text(), QStringLiteral("Ann"));
        QVERIFY(type(Qt::Key_F, Qt::AltModifier));
        QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QVERIFY(type(Qt::Key_T));
        QWidget *picker = Program::instance()->existingLoadTestFile();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowActive(picker));
        QCOMPARE(focusName(), QStringLiteral("File1"));
        QVERIFY(type(Qt::Key_Return)); // the list holds one file: Enter picks it
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("StartNext"));
        QCOMPARE(form.StartNext->text(), QStringLiteral("START"));
        QVERIFY(type(Qt::Key_Return));

        for (int question = 1; question <= 6; ++question) {
            QCOMPARE(form.QuestionNumber->text(), QString::number(question));
            const QString answer = QString::number(question); // "k x 1" is answered "k"
            int place = -1;
            for (int k = 0; k < 4; ++k) {
                if (window->Text2().at(k)->text() == answer)
                    place = k;
            }
            QVERIFY(place >= 0);
            int keys = 0;
            QVERIFY(type(Qt::Key(Qt::Key_1 + place)));
            ++keys;
            QVERIFY(window->Option1().at(place)->isChecked());
            QCOMPARE(focusName(), QStringLiteral("SelectDone"));
            QVERIFY(type(Qt::Key_Return)); // "DONE" confirms
            ++keys;
            if (question < 6) {
                QCOMPARE(focusName(), QStringLiteral("StartNext"));
                QVERIFY(type(Qt::Key_Return)); // "NEXT"
                ++keys;
            }
            QVERIFY2(keys <= 3, qPrintable(QString::number(keys)));
        }
        QVERIFY(window->state().testFinished);
        QCOMPARE(form.AnswersCorrect->text(), QStringLiteral("6/6"));
        QCOMPARE(focusName(), QStringLiteral("Forward"));
    }

    void focusIsInTheNameBoxAtStartUpAndAfterAReset()
    {
        ProgramFixture fixture;
        testing::writeTestFile(fixture, "c:\\Test\\Tests\\Keys.csv", "Keys", 6);
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        auto &form = window->form();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QTest::keyClicks(form.Text1, QStringLiteral("Ann"));
        QCoreApplication::processEvents(); // the typing is over
        QVERIFY(testing::pickTestFile(QStringLiteral("Keys.csv")));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("StartNext"));
        form.StartNext->click();

        // Picking again while a test is on screen resets the window, then loads.
        form.StartNext->setFocus();
        QVERIFY(testing::pickTestFile(QStringLiteral("Keys.csv")));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QTRY_COMPARE(form.StartNext->text(), QStringLiteral("START")); // the deferred load
        QCOMPARE(focusName(), QStringLiteral("StartNext"));
    }

    // Typing a name after the test is loaded: the first letter brings "START" but the focus
    // stays with the typing; Enter then goes on to "START", and the next Enter starts.
    void enterInTheNameBoxGoesOnToStart()
    {
        ProgramFixture fixture;
        testing::writeTestFile(fixture, "c:\\Test\\Tests\\Keys.csv", "Keys", 6);
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        auto &form = window->form();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(testing::pickTestFile(QStringLiteral("Keys.csv")));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QTest::keyClicks(form.Text1, QStringLiteral("Ann"));
        QCOMPARE(form.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(form.StartNext->text(), QStringLiteral("START"));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QVERIFY(type(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("StartNext"));
        QVERIFY(type(Qt::Key_Return));
        QCOMPARE(form.QuestionNumber->text(), QStringLiteral("1"));
        QCOMPARE(focusName(), QStringLiteral("Option1_0"));
    }

    void numberKeysPickTheirChoice_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("picked");
        QTest::newRow("1 on a choice") << "Option1_2" << int(Qt::Key_1) << 0 << 0;
        QTest::newRow("4 on the question box") << "Text3" << int(Qt::Key_4) << 0 << 3;
        QTest::newRow("keypad 2 on a choice text")
            << "Text2_3" << int(Qt::Key_2) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("keypad 3 on the delay button")
            << "DecreaseTimeDelay" << int(Qt::Key_3) << int(Qt::KeypadModifier) << 2;
        QTest::newRow("5 picks nothing") << "Option1_0" << int(Qt::Key_5) << 0 << -1;
        QTest::newRow("Alt+1 picks nothing")
            << "Option1_0" << int(Qt::Key_1) << int(Qt::AltModifier) << -1;
    }

    // Wherever the focus is, a number key picks its choice as a click on it does: the choice
    // is selected, "DONE" comes up, and takes the focus, so Enter confirms.
    void numberKeysPickTheirChoice()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, picked);
        AskingRun run;
        auto *control = named<QWidget>(run.window, focus);
        control->setFocus();
        QCOMPARE(focusName(), focus);
        QVERIFY(type(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        if (picked < 0) {
            for (QRadioButton *option : run.window->Option1())
                QVERIFY(!option->isChecked());
            QCOMPARE(run.ui().SelectDone->text(), QStringLiteral("SELECT"));
            return;
        }
        QVERIFY(run.window->Option1().at(picked)->isChecked());
        QCOMPARE(run.state().ChosenChoice, picked);
        QCOMPARE(run.ui().SelectDone->text(), QStringLiteral("DONE"));
        QVERIFY(run.ui().SelectDone->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("SelectDone"));
    }

    // A choice that cannot be used takes no key; the name box keeps its digits.
    void numberKeysSkipWhatCannotBePicked()
    {
        AskingRun run;
        run.window->Option1().at(1)->setEnabled(false); // an empty choice position
        run.ui().Option1_0->setFocus();
        QVERIFY(type(Qt::Key_2));
        QVERIFY(!run.window->Option1().at(1)->isChecked());
        QCOMPARE(run.ui().SelectDone->text(), QStringLiteral("SELECT"));

        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QVERIFY(type(Qt::Key_1));
        QVERIFY(type(Qt::Key_2, Qt::KeypadModifier));
        QCOMPARE(window->form().Text1->text(), QStringLiteral("12"));
    }

    void arrowsMoveToTheNextUsableChoiceAndPickIt_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("disabled"); // -1: none
        QTest::addColumn<int>("expected");
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << -1 << 1;
        QTest::newRow("up wraps to the last") << 0 << int(Qt::Key_Up) << -1 << 3;
        QTest::newRow("down wraps to the first") << 3 << int(Qt::Key_Down) << -1 << 0;
        QTest::newRow("down skips a disabled choice") << 1 << int(Qt::Key_Down) << 2 << 3;
        QTest::newRow("up skips a disabled choice") << 0 << int(Qt::Key_Up) << 3 << 2;
        // A number key left the focus on "DONE": the arrows go on from the picked choice.
        QTest::newRow("down on DONE") << 1 << int(Qt::Key_Down) << -1 << 2;
        QTest::newRow("up on DONE wraps to the last") << 0 << int(Qt::Key_Up) << -1 << 3;
    }

    void arrowsMoveToTheNextUsableChoiceAndPickIt()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, disabled);
        QFETCH(int, expected);
        AskingRun run;
        const QList<QRadioButton *> options = run.window->Option1();
        if (disabled >= 0)
            options.at(disabled)->setEnabled(false);
        if (QString(QTest::currentDataTag()).contains(QLatin1String("DONE"))) {
            QVERIFY(type(Qt::Key(Qt::Key_1 + from)));
            QCOMPARE(focusName(), QStringLiteral("SelectDone"));
        } else {
            options.at(from)->setFocus();
        }
        QVERIFY(type(Qt::Key(key)));
        QVERIFY(options.at(expected)->isChecked());
        QCOMPARE(run.state().ChosenChoice, expected);
        QCOMPARE(run.ui().SelectDone->text(), QStringLiteral("DONE"));
        QCOMPARE(focusName(), options.at(expected)->objectName());
    }

    // After "DONE" the focus waits on "NEXT"; when the delay brings the next question by
    // itself, the focus is on its first usable choice.
    void focusAfterConfirmationAndAutoAdvance()
    {
        AskingRun run;
        QCOMPARE(focusName(), QStringLiteral("Option1_0"));
        QVERIFY(type(Qt::Key_Down));   // picks choice 2; the focus stays on the choices
        QVERIFY(type(Qt::Key_Return)); // Enter on a picked choice moves on to "DONE"
        QCOMPARE(focusName(), QStringLiteral("SelectDone"));
        QVERIFY(type(Qt::Key_Return));
        QCOMPARE(run.ui().StartNext->text(), QStringLiteral("NEXT"));
        QCOMPARE(focusName(), QStringLiteral("StartNext"));
        run.window->Timer3()->fire();
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("2"));
        QCOMPARE(focusName(), QStringLiteral("Option1_0"));
    }

    // With the delay left to bring each question, a question takes two keys: the number and
    // Enter on "DONE".
    void twoKeysAQuestionWithTheDelay()
    {
        AskingRun run;
        const QStringList answers = {"Montgomery",  "Juneau",     "Phoenix",
                                     "Little Rock", "Sacramento", "Denver"};
        for (int question = 0; question < 6; ++question) {
            int place = -1;
            for (int k = 0; k < 4; ++k) {
                if (run.window->Text2().at(k)->text() == answers.at(question))
                    place = k;
            }
            QVERIFY(place >= 0);
            QVERIFY(type(Qt::Key(Qt::Key_1 + place)));
            QVERIFY(type(Qt::Key_Return));
            if (question < 5) {
                run.window->Timer3()->fire(); // the delay runs out
                QCOMPARE(run.ui().QuestionNumber->text(), QString::number(question + 2));
            }
        }
        QVERIFY(run.state().testFinished);
        QCOMPARE(run.ui().AnswersCorrect->text(), QStringLiteral("6/6"));
    }

    void focusGoesStraightToWhereItWaits_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("waitsOn");
        QTest::newRow("DONE") << "done"
                              << "StartNext";
        QTest::newRow("NEXT") << "next"
                              << "Option1_0";
        QTest::newRow("the delay") << "delay"
                                   << "Option1_0";
        QTest::newRow("DONE on the last question") << "last"
                                                   << "Forward";
    }

    // After "DONE" and "NEXT" the focus goes in one step to where it waits: it never passes
    // other controls on its way, which a screen reader would announce one by one.
    void focusGoesStraightToWhereItWaits()
    {
        QFETCH(QString, step);
        QFETCH(QString, waitsOn);
        AskingRun run;
        auto &form = run.ui();
        if (step == "last") {
            for (const char *answer :
                 {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento"}) {
                QVERIFY(testing::answerWith(*run.window, QLatin1String(answer)));
                QVERIFY(testing::press(form.StartNext));
            }
        }
        QVERIFY(type(Qt::Key_1));
        form.SelectDone->setFocus();
        if (step != "done" && step != "last") {
            QVERIFY(type(Qt::Key_Return));
            form.StartNext->setFocus();
        }
        QCOMPARE(focusName(), step == "done" || step == "last" ? QStringLiteral("SelectDone")
                                                               : QStringLiteral("StartNext"));
        QStringList path;
        const auto watch =
            connect(qApp, &QApplication::focusChanged, this, [&path](QWidget *, QWidget *now) {
                path << (now ? now->objectName() : QStringLiteral("(none)"));
            });
        if (step == "delay")
            run.window->Timer3()->fire();
        else
            QVERIFY(type(Qt::Key_Return));
        QCoreApplication::processEvents();
        disconnect(watch);
        QCOMPARE(path, QStringList{waitsOn});
    }

    // In review, Left and Right page like "<" and ">", wherever the focus is.
    void arrowsPageInReview()
    {
        StartedRun run(testing::capitalsQuestions());
        run.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(run.window));
        QVERIFY(run.answerAll(
            {"Montgomery", "Juneau", "Phoenix", "Little Rock", "Sacramento", "Denver"}));
        QVERIFY(run.state().testFinished);
        QCOMPARE(focusName(), QStringLiteral("Forward"));
        QVERIFY(type(Qt::Key_Right));
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("1"));
        QVERIFY(type(Qt::Key_Left));
        QVERIFY(type(Qt::Key_Left));
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("5"));
        run.ui().Backward->setFocus();
        QVERIFY(type(Qt::Key_Right));
        QCOMPARE(run.ui().QuestionNumber->text(), QStringLiteral("6"));
    }

    // A new question and a new score reach assistive technology as new accessible names of
    // the labels that show them, each still saying the label's role, with a name-changed
    // event for each (which Qt passes on while a screen reader listens; here the test does).
    void newQuestionAndScoreAreAnnounced()
    {
        AskingRun run;
        auto &form = run.ui();
        toldNames.clear();
        const ui::Announcer system = ui::announcer;
        ui::announcer = listen;
        const auto restore = qScopeGuard([system] { ui::announcer = system; });

        QCOMPARE(accessibleName(form.Label13), QStringLiteral("Score in percent"));
        QVERIFY(accessibleName(form.QuestionNumber)
                    .startsWith(QStringLiteral("Question number: 1 of 6: The Capital of : ")));
        QVERIFY(type(Qt::Key_1));
        QVERIFY(type(Qt::Key_Return)); // "DONE"
        const QString score = form.Label13->text();
        QVERIFY(!score.isEmpty());
        QCOMPARE(accessibleName(form.Label13), QStringLiteral("Score in percent: ") + score);
        QVERIFY(wasTold(form.Label13, QStringLiteral("Score in percent: ") + score));
        QCOMPARE(accessibleName(form.AnswersCorrect),
                 QStringLiteral("Correct answers: ") + form.AnswersCorrect->text());
        QVERIFY(wasTold(form.AnswersCorrect,
                        QStringLiteral("Correct answers: ") + form.AnswersCorrect->text()));
        QVERIFY(type(Qt::Key_Return)); // "NEXT"
        const QString question =
            QStringLiteral("Question number: 2 of 6: The Capital of : ") + form.Text3->text();
        QCOMPARE(accessibleName(form.QuestionNumber), question);
        QVERIFY(wasTold(form.QuestionNumber, question));
    }

    // After "Resume Test" the focus is on the first choice, as after "NEXT": Enter does not
    // land on the delay's buttons. The record names its student and answered one question.
    void focusOnTheFirstChoiceAfterResumeTest()
    {
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        results::ResumableRun record;
        record.testName = QStringLiteral("Capitals");
        record.student = QStringLiteral("Ann");
        for (const testing::LoadedQuestion &question : testing::capitalsQuestions()) {
            results::ResumeQuestion row;
            row.question = {question.stationary, question.fluid, question.answer, {}, false};
            for (int k = 0; k < 4; ++k)
                row.choices[size_t(k)] = question.choices.value(k);
            record.questions << row;
        }
        record.questions[0].result = QStringLiteral("Correct");
        record.questions[0].answerChosen = record.questions[0].question.answer;
        window->form().DecreaseTimeDelay->setFocus(); // where the focus was seen to stay
        window->resumeRun(record,
                          QStringLiteral("c:\\Test\\Tests\\Results\\Not Finished_Capitals.csv"));
        QCOMPARE(window->form().QuestionNumber->text(), QStringLiteral("2"));
        QCOMPARE(focusName(), QStringLiteral("Option1_0"));
        const int delay = window->state().DelaySeconds;
        QVERIFY(type(Qt::Key_Return));
        QCOMPARE(window->state().DelaySeconds, delay);
    }
};

QTEST_MAIN(KeyboardPathTest)
#include "tst_keyboardpath.moc"
