// The run's steps on its model alone, without a window: what each step does in each phase.
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/Score.h"

#include <QTest>

using namespace quorvin::taking;

Q_DECLARE_METATYPE(QuestionOrder)
Q_DECLARE_METATYPE(RunPhase)
Q_DECLARE_METATYPE(StartNextRole)
Q_DECLARE_METATYPE(SelectDoneRole)

namespace {

// Six questions "Capital of : A" to "F" with answers "a" to "f"; question i has its answer at
// choice i % 4 and "x", "y", "z" in the other places. The order of asking for Random is 6 to 1.
RunState sixQuestions(QuestionOrder order)
{
    RunState run;
    run.order = order;
    run.FirstIndex = 0;
    run.LastIndex = 5;
    for (int slot = 0; slot < 6; ++slot) {
        run.Data1.set(slot, QString::number(slot + 1));
        run.Data2.set(slot, QStringLiteral("Capital of : "));
        run.Data3.set(slot, QString(QChar(u'A' + slot)));
        run.Data4.set(slot, QString(QChar(u'a' + slot)));
        const QStringList others{"x", "y", "z"};
        for (int k = 0, other = 0; k < 4; ++k)
            run.selectionPosition(k + 1).set(slot, k == slot % 4 ? run.Data4.at(slot)
                                                                 : others.at(other++));
        run.random.set(slot, QString::number(6 - slot));
    }
    return run;
}

// Runs steps written as "ask", "pick K", "confirm", "finish", "forward", "back", and "expire"
// (an exam's time runs out); and the window's steps of the run buttons: "reset", "ready",
// "cannot start", "prepare", "choose K" (a pick made), "hold" (the picker is asked for) and
// "close"; "present K" (the test comes on show with K questions answered), "clear score" and
// "recorded" (a review page shows its position); "name TEXT" (typed into the name box, "name"
// alone empties it) and "order random" or "order in order".
void apply(RunState &run, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    if (words.first() == u"reset")
        resetRunControls(run);
    else if (words.first() == u"ready")
        readyToStart(run);
    else if (step == u"cannot start")
        cannotStart(run);
    else if (words.first() == u"prepare")
        prepareAsking(run);
    else if (words.first() == u"choose")
        pickChoice(run, words.at(1).toInt());
    else if (words.first() == u"hold")
        holdRunButtons(run);
    else if (words.first() == u"close")
        closeRun(run);
    else if (words.first() == u"present")
        presentTest(run, QStringLiteral("Capitals"), words.at(1).toInt());
    else if (step == u"clear score")
        clearScore(run);
    else if (words.first() == u"recorded")
        showRecorded(run);
    else if (words.first() == u"name")
        nameTyped(run, step.section(QLatin1Char(' '), 1));
    else if (words.first() == u"order")
        chooseOrder(run, words.at(1) == u"random" ? QuestionOrder::Random : QuestionOrder::InOrder);
    else if (words.first() == u"ask")
        askCurrentQuestion(run);
    else if (words.first() == u"pick")
        run.ChosenChoice = words.at(1).toInt();
    else if (words.first() == u"confirm")
        confirmPick(run);
    else if (words.first() == u"finish")
        finishRun(run);
    else if (words.first() == u"forward")
        stepReview(run, +1);
    else if (words.first() == u"back")
        stepReview(run, -1);
    else if (words.first() == u"expire")
        expireRun(run);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// Asks and answers the first n questions of a fresh run, each with its right answer when
// `right`, else with the first choice that is not it.
QStringList answered(int n, bool right)
{
    QStringList steps;
    for (int p = 0; p < n; ++p)
        steps << "ask" << QStringLiteral("pick %1").arg(right ? p % 4 : (p % 4 == 0 ? 1 : 0))
              << "confirm";
    return steps;
}

// The first n questions as the window asks and answers them, each right.
QStringList takenByTheWindow(int n)
{
    QStringList steps;
    for (int p = 0; p < n; ++p)
        steps << "prepare"
              << "ask" << QStringLiteral("choose %1").arg(p % 4) << "confirm";
    return steps;
}

// The four options' back colours as letters: "." the button face, "R" red.
QString optionColors(const RunState &run)
{
    QString letters;
    for (quint32 color : run.optionColor)
        letters += color == quorvin::ui::ColorCode::ButtonFace ? u'.'
                   : color == quorvin::ui::ColorCode::Red      ? u'R'
                                                               : u'?';
    return letters;
}

// The four choice texts' colours as letters: "-" as the form has it, "k" black, "w" the window
// text, "G" green.
QString choiceColors(const RunState &run)
{
    QString letters;
    for (const std::optional<quint32> &color : run.choiceColor) {
        using namespace quorvin::ui::ColorCode;
        letters += !color                 ? u'-'
                   : *color == Black      ? u'k'
                   : *color == WindowText ? u'w'
                   : *color == Green      ? u'G'
                                          : u'?';
    }
    return letters;
}

// Which of the four options can be picked: "1" yes, "0" no.
QString optionsEnabled(const RunState &run)
{
    QString digits;
    for (bool enabled : run.optionEnabled)
        digits += enabled ? u'1' : u'0';
    return digits;
}

// A button's state in words, so a failing row reads plainly.
QString look(ButtonState button)
{
    return QString(button.shown ? "shown" : "hidden") +
           QString(button.enabled ? ", enabled" : ", disabled");
}

} // namespace

class RunStepsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: the steps from a fresh run, then where the run stands and what it holds.
    void stepsMoveTheRun_data()
    {
        QTest::addColumn<QuestionOrder>("order");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<RunPhase>("phase");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QStringList>("holders"); // CorrectHolder of positions 0 to 5
        QTest::addColumn<int>("shown");           // shownQuestion

        const QStringList none(6);
        QTest::newRow("waiting: nothing asked")
            << QuestionOrder::InOrder << QStringList{} << RunPhase::Waiting << 0 << 0 << none << 0;
        QTest::newRow("waiting -> asking") << QuestionOrder::InOrder << QStringList{"ask"}
                                           << RunPhase::Asking << 0 << 0 << none << 1;
        QTest::newRow("asking -> answered, right")
            << QuestionOrder::InOrder << answered(1, true) << RunPhase::Answered << 1 << 1
            << QStringList{"Correct", "", "", "", "", ""} << 1;
        QTest::newRow("asking -> answered, wrong")
            << QuestionOrder::InOrder << answered(1, false) << RunPhase::Answered << 1 << 0
            << QStringList{"Wrong", "", "", "", "", ""} << 1;
        QTest::newRow("answered -> asking the next")
            << QuestionOrder::InOrder << answered(1, true) + QStringList{"ask"} << RunPhase::Asking
            << 1 << 1 << QStringList{"Correct", "", "", "", "", ""} << 2;
        QTest::newRow("the last confirmed: the last question stays")
            << QuestionOrder::InOrder << answered(6, true) << RunPhase::Answered << 5 << 6
            << QStringList(6, "Correct") << 6;
        QTest::newRow("answered the last -> finished")
            << QuestionOrder::InOrder << answered(6, true) + QStringList{"finish"}
            << RunPhase::Finished << 5 << 6 << QStringList(6, "Correct") << 6;
        QTest::newRow("finished -> reviewing, round to the first")
            << QuestionOrder::InOrder << answered(6, false) + QStringList{"finish", "forward"}
            << RunPhase::Reviewing << 0 << 0 << QStringList(6, "Wrong") << 1;
        QTest::newRow("reviewing back, round to the last")
            << QuestionOrder::InOrder
            << answered(6, true) + QStringList{"finish", "forward", "back", "back"}
            << RunPhase::Reviewing << 4 << 6 << QStringList(6, "Correct") << 5;
        // An exam's time runs out: every open position is answered wrong and the run finishes,
        // from any moment it is asked; before START and after the end it changes nothing.
        const QStringList timeUp{"Correct", "Correct", "Wrong", "Wrong", "Wrong", "Wrong"};
        QTest::newRow("time up mid-question")
            << QuestionOrder::InOrder << answered(2, true) + QStringList{"ask", "pick 2", "expire"}
            << RunPhase::Finished << 5 << 2 << timeUp << 6;
        QTest::newRow("time up during the delay")
            << QuestionOrder::InOrder << answered(2, true) + QStringList{"expire"}
            << RunPhase::Finished << 5 << 2 << timeUp << 6;
        QTest::newRow("time up after the last confirmation")
            << QuestionOrder::InOrder << answered(6, true) + QStringList{"finish", "expire"}
            << RunPhase::Finished << 5 << 6 << QStringList(6, "Correct") << 6;
        QTest::newRow("time up before START") << QuestionOrder::InOrder << QStringList{"expire"}
                                              << RunPhase::Waiting << 0 << 0 << none << 0;
        // Random asks question 6 first; the picks name its choices by position: its answer
        // "f" is at choice 1, so the pick of choice 0 is wrong.
        QTest::newRow("random order: the row the order names")
            << QuestionOrder::Random << QStringList{"ask", "pick 0", "confirm"}
            << RunPhase::Answered << 1 << 0 << QStringList{"Wrong", "", "", "", "", ""} << 1;
    }

    void stepsMoveTheRun()
    {
        QFETCH(QuestionOrder, order);
        QFETCH(QStringList, steps);
        RunState run = sixQuestions(order);
        for (const QString &step : std::as_const(steps))
            apply(run, step);
        QTEST(run.phase, "phase");
        QTEST(run.CurrentIndex, "current");
        QTEST(run.CorrectCount, "correct");
        QStringList holders;
        for (int p = 0; p < 6; ++p)
            holders << run.CorrectHolder.at(p);
        QTEST(holders, "holders");
        QTEST(run.shownQuestion, "shown");
    }

    // Each row: the steps from a fresh run, then the run buttons' roles, their states and
    // START/NEXT's colour.
    void runButtonsFollowTheSteps_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<StartNextRole>("startNext");
        QTest::addColumn<QString>("startNextLook");
        QTest::addColumn<quint32>("startNextColor");
        QTest::addColumn<SelectDoneRole>("selectDone");
        QTest::addColumn<QString>("selectDoneLook");
        QTest::addColumn<QString>("reviewLook"); // "<" and ">"
        QTest::addColumn<QString>("closeLook");

        using namespace quorvin::ui::ColorCode;
        const QString hidden = "hidden, disabled";
        const QString waits = "shown, disabled";
        const QString usable = "shown, enabled";
        const QStringList started{"reset", "ready"};
        const QStringList asking = started + QStringList{"prepare", "ask"};
        const QStringList finished = started + takenByTheWindow(6) + QStringList{"finish"};

        QTest::newRow("reset: START shows, waiting")
            << "Ann" << true << QStringList{"reset"} << StartNextRole::None << waits << ButtonFace
            << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("a name and a test: START")
            << "Ann" << true << started << StartNextRole::Start << usable << ButtonFace
            << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("no name: nothing to start")
            << "" << true << started << StartNextRole::None << waits << ButtonFace
            << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("no test: nothing to start")
            << "Ann" << false << started << StartNextRole::None << waits << ButtonFace
            << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("the name emptied after START came")
            << "Ann" << true << started + QStringList{"cannot start"} << StartNextRole::None
            << waits << ButtonFace << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("asking: SELECT waits for a pick")
            << "Ann" << true << asking << StartNextRole::None << hidden << ButtonFace
            << SelectDoneRole::Select << waits << hidden << hidden;
        QTest::newRow("picked: DONE confirms")
            << "Ann" << true << asking + QStringList{"choose 2"} << StartNextRole::None << hidden
            << ButtonFace << SelectDoneRole::Done << usable << hidden << hidden;
        QTest::newRow("confirmed: NEXT in green")
            << "Ann" << true << started + takenByTheWindow(1) << StartNextRole::Next << usable
            << Green << SelectDoneRole::None << hidden << hidden << hidden;
        QTest::newRow("the next question: NEXT steps aside in the colour of the reset")
            << "Ann" << true << started + takenByTheWindow(1) + QStringList{"prepare", "ask"}
            << StartNextRole::None << hidden << ButtonFace << SelectDoneRole::Select << waits
            << hidden << hidden;
        // A reset while NEXT is green keeps the green for the questions of the next run;
        // START itself is drawn in the button's face colour.
        QTest::newRow("a reset after a confirmation keeps the green for the next questions")
            << "Ann" << true << started + takenByTheWindow(1) + asking << StartNextRole::None
            << hidden << Green << SelectDoneRole::Select << waits << hidden << hidden;
        QTest::newRow("the picker asked for while a pick waits")
            << "Ann" << true << asking + QStringList{"choose 1", "hold"} << StartNextRole::None
            << hidden << ButtonFace << SelectDoneRole::Done << waits << hidden << hidden;
        QTest::newRow("finished: review and Close in place of the run buttons")
            << "Ann" << true << finished << StartNextRole::None << hidden << Green
            << SelectDoneRole::None << hidden << usable << usable;
        QTest::newRow("time up while asking: the button keeps its colour")
            << "Ann" << true << asking + QStringList{"expire"} << StartNextRole::None << hidden
            << ButtonFace << SelectDoneRole::None << hidden << usable << usable;
        QTest::newRow("time up during the delay")
            << "Ann" << true << started + takenByTheWindow(2) + QStringList{"expire"}
            << StartNextRole::None << hidden << Green << SelectDoneRole::None << hidden << usable
            << usable;
        QTest::newRow("the program ends after the finish: only Close is left")
            << "Ann" << true << finished + QStringList{"close"} << StartNextRole::None << hidden
            << Green << SelectDoneRole::None << hidden << waits << usable;
    }

    void runButtonsFollowTheSteps()
    {
        QFETCH(QString, student);
        QFETCH(bool, loaded);
        QFETCH(QStringList, steps);
        RunState run = sixQuestions(QuestionOrder::InOrder);
        run.studentName = student;
        run.testLoaded = loaded;
        for (const QString &step : std::as_const(steps))
            apply(run, step);
        QTEST(run.startNext, "startNext");
        QTEST(look(run.startNextButton), "startNextLook");
        QTEST(run.startNextColor, "startNextColor");
        QTEST(run.selectDone, "selectDone");
        QTEST(look(run.selectDoneButton), "selectDoneLook");
        QTEST(look(run.reviewButtons), "reviewLook");
        QTEST(look(run.closeButton), "closeLook");
    }

    // Each row: the steps from a fresh run, then the question number and count on show and
    // the score the labels show (answers counted, right ones, percent; 0 answers: none).
    void scoreOnShowFollowsTheSteps_data()
    {
        QTest::addColumn<bool>("marksAtEnd"); // an exam that keeps its marks for the end
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("scoreShown");

        const QStringList loaded{"present 0"};
        QTest::newRow("nothing loaded")
            << false << QStringList{} << 0 << 0 << 0 << 0 << "" << false;
        QTest::newRow("loaded: the first question and the count, no score yet")
            << false << loaded << 1 << 6 << 0 << 0 << "" << true;
        QTest::newRow("two answered, one right")
            << false << loaded + answered(1, true) + QStringList{"ask", "pick 0", "confirm"} << 2
            << 6 << 2 << 1 << "50" << true;
        QTest::newRow("marks for the end: no score while asked")
            << true << loaded + answered(5, true) << 5 << 6 << 0 << 0 << "" << true;
        QTest::newRow("marks for the end: the last confirmation shows it all")
            << true << loaded + answered(6, true) << 6 << 6 << 6 << 6 << "100" << true;
        QTest::newRow("marks for the end: time up shows it all")
            << true << loaded + answered(2, true) + QStringList{"expire"} << 6 << 6 << 6 << 2
            << "33.33" << true;
        QTest::newRow("taken up again with three answered")
            << false << answered(3, true) + QStringList{"present 3"} << 4 << 6 << 3 << 3 << "100"
            << true;
        QTest::newRow("the program ends: no number, the score stays")
            << false << loaded + answered(6, true) + QStringList{"finish", "close"} << 0 << 0 << 6
            << 6 << "100" << true;
        QTest::newRow("reset: the score is cleared")
            << false << loaded + answered(2, true) + QStringList{"clear score"} << 2 << 6 << 0 << 0
            << "" << false;
    }

    void scoreOnShowFollowsTheSteps()
    {
        QFETCH(bool, marksAtEnd);
        QFETCH(QStringList, steps);
        RunState run = sixQuestions(QuestionOrder::InOrder);
        run.exam.feedbackAtEnd = marksAtEnd;
        for (const QString &step : std::as_const(steps))
            apply(run, step);
        QTEST(run.shownQuestion, "question");
        QTEST(run.shownTotal, "total");
        QTEST(run.shownScore.answered, "answered");
        QTEST(run.shownScore.correct, "correct");
        QTEST(run.shownScore.answered > 0 ? scorePercentText(run.shownScore.percent) : QString(),
              "percent");
        QTEST(run.scoreShown, "scoreShown");
    }

    // The name box stays green while empty and the order's labels until an order is chosen;
    // START takes the green from both.
    void nameAndOrderColors_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("nameBox");
        QTest::addColumn<quint32>("orderLabels");

        using namespace quorvin::ui::ColorCode;
        QTest::newRow("nothing typed") << false << QStringList{} << "" << Green << Green;
        QTest::newRow("a name typed")
            << false << QStringList{"name Ann Lee"} << "Ann Lee" << WindowBackground << Green;
        QTest::newRow("the name emptied again")
            << false << QStringList{"name Ann", "name"} << "" << Green << Green;
        QTest::newRow("an order chosen")
            << false << QStringList{"order random"} << "" << Green << ButtonFace;
        QTest::newRow("no test: START does not come, the order stays green")
            << false << QStringList{"name Ann", "ready"} << "Ann" << WindowBackground << Green;
        QTest::newRow("START: neither is green")
            << true << QStringList{"name Ann", "ready"} << "Ann" << WindowBackground << ButtonFace;
    }

    void nameAndOrderColors()
    {
        QFETCH(bool, loaded);
        QFETCH(QStringList, steps);
        RunState run = sixQuestions(QuestionOrder::InOrder);
        run.testLoaded = loaded;
        for (const QString &step : std::as_const(steps))
            apply(run, step);
        QTEST(run.studentName, "name");
        QTEST(run.nameBoxColor, "nameBox");
        QTEST(run.orderLabelColor, "orderLabels");
    }

    // Each row: the steps from a fresh run, then the position on show, which options can be
    // picked and the marks: the options' and the choices' colours and the question number's.
    void marksFollowTheSteps_data()
    {
        QTest::addColumn<bool>("marksAtEnd");
        QTest::addColumn<bool>("lastLeftEmpty"); // the first question's fourth choice is empty
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<quint32>("number");

        using namespace quorvin::ui::ColorCode;
        const QStringList asking{"prepare", "ask"};
        // The first question answered wrong (choice 1), the other five right.
        const QStringList firstWrong = QStringList{"prepare", "ask", "choose 1", "confirm"} +
                                       takenByTheWindow(6).mid(4) + QStringList{"finish"};

        QTest::newRow("nothing asked: no question, no mark")
            << false << false << QStringList{"reset"} << -1 << "1111"
            << "...."
            << "----" << ButtonText;
        QTest::newRow("asking: every choice can be picked, none is marked")
            << false << false << asking << 0 << "1111"
            << "...."
            << "kkkk" << ButtonText;
        QTest::newRow("a choice the drawing left empty cannot be picked")
            << false << true << asking << 0 << "1110"
            << "...."
            << "kkkk" << ButtonText;
        QTest::newRow("confirmed right: the answer green")
            << false << false << asking + QStringList{"choose 0", "confirm"} << 0 << "0000"
            << "...."
            << "Gkkk" << ButtonText;
        QTest::newRow("confirmed wrong: the pick red, the answer green")
            << false << false << asking + QStringList{"choose 1", "confirm"} << 0 << "0000"
            << ".R.."
            << "Gkkk" << ButtonText;
        QTest::newRow("marks for the end: a wrong pick stays unmarked")
            << true << false << asking + QStringList{"choose 1", "confirm"} << 0 << "0000"
            << "...."
            << "kkkk" << ButtonText;
        // Question 6 has its answer at choice 1.
        QTest::newRow("the last confirmed right: its number green")
            << false << false << takenByTheWindow(6) << 5 << "0000"
            << "...."
            << "kGkk" << Green;
        QTest::newRow("the last confirmed wrong: its number red")
            << false << false << takenByTheWindow(5) + asking + QStringList{"choose 0", "confirm"}
            << 5 << "0000"
            << "R..."
            << "kGkk" << Red;
        QTest::newRow("marks for the end: the last confirmation marks it")
            << true << false << takenByTheWindow(5) + asking + QStringList{"choose 0", "confirm"}
            << 5 << "0000"
            << "R..."
            << "kGkk" << Red;
        QTest::newRow("review of a wrong pick: the number red, the pick not coloured")
            << false << false << firstWrong + QStringList{"forward", "recorded"} << 0 << "0000"
            << "...."
            << "Gwww" << Red;
        QTest::newRow("review of a right pick: the number green")
            << false << false << firstWrong + QStringList{"forward", "forward", "recorded"} << 1
            << "0000"
            << "...."
            << "wGww" << Green;
        QTest::newRow("time up: the question on show stays, nothing can be picked")
            << false << false << asking + QStringList{"expire"} << 0 << "0000"
            << "...."
            << "kkkk" << ButtonText;
        QTest::newRow("a reset clears the options' and the number's marks")
            << false << false
            << takenByTheWindow(5) + asking + QStringList{"choose 0", "confirm"} +
                   QStringList{"reset"}
            << -1 << "0000"
            << "...."
            << "kGkk" << ButtonText;
        QTest::newRow("the program ends: no question on show")
            << false << false << firstWrong + QStringList{"close"} << -1 << "0000"
            << "...."
            << "kGkk" << Green;
    }

    void marksFollowTheSteps()
    {
        QFETCH(bool, marksAtEnd);
        QFETCH(bool, lastLeftEmpty);
        QFETCH(QStringList, steps);
        RunState run = sixQuestions(QuestionOrder::InOrder);
        run.exam.feedbackAtEnd = marksAtEnd;
        if (lastLeftEmpty)
            run.SelectionPosition4.set(0, QString());
        for (const QString &step : std::as_const(steps))
            apply(run, step);
        QTEST(run.shownPosition, "position");
        QTEST(optionsEnabled(run), "enabled");
        QTEST(optionColors(run), "options");
        QTEST(choiceColors(run), "choices");
        QTEST(run.questionNumberColor, "number");
    }

    // Asking records what is shown: the row's parts and its four drawn choices, and the answer
    // looked up by the fluid part (the last row with that part), while scoring compares with
    // the answer of the row asked.
    void askingRecordsWhatIsShownAndScoringUsesTheRowAsked()
    {
        RunState run = sixQuestions(QuestionOrder::InOrder);
        run.Data3.set(4, QStringLiteral("A")); // question 5 has question 1's fluid part
        askCurrentQuestion(run);
        QCOMPARE(run.TestQuestionStationary.at(0), QStringLiteral("Capital of : "));
        QCOMPARE(run.TestQuestionFluid.at(0), QStringLiteral("A"));
        QCOMPARE(run.CorrectAnswer.at(0), QStringLiteral("e")); // looked up: the last "A"
        const std::array<QString, 4> shown = shownChoices(run, 0);
        QCOMPARE(QStringList(shown.cbegin(), shown.cend()), (QStringList{"a", "x", "y", "z"}));

        run.ChosenChoice = 0;
        const Confirmation done = confirmPick(run);
        QCOMPARE(done.position, 0);
        QCOMPARE(done.rowAnswer, QStringLiteral("a"));
        QCOMPARE(done.correctChoice, 0);
        QVERIFY(!done.finished);
        QCOMPARE(run.AnswerChosen.at(0), QStringLiteral("a"));
        QCOMPARE(run.CorrectHolder.at(0), QStringLiteral("Correct"));
        QCOMPARE(run.ScorePercent, std::optional<double>(100));
    }

    // The positions left open when the time ran out are recorded as the run would have asked
    // them (in the order of asking, with their drawn choices), nothing chosen, and they count
    // in the score; the clock stops.
    void timeUpRecordsTheOpenPositionsAsAsked()
    {
        RunState run = sixQuestions(QuestionOrder::Random);
        run.exam.timeLimitMinutes = 1;
        run.secondsLeft = 0;
        run.secondsLeftReadAt = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        for (const QString &step : QStringList{"ask", "pick 1", "confirm", "ask", "pick 0"})
            apply(run, step);
        QVERIFY(expireRun(run));
        QVERIFY(!run.secondsLeftReadAt.isValid());
        QCOMPARE(run.AnswerChosen.at(0), QStringLiteral("f"));
        for (int p = 1; p < 6; ++p) {
            const int slot = 5 - p; // Random asks 6 to 1
            QCOMPARE(run.TestQuestionFluid.at(p), run.Data3.at(slot));
            QCOMPARE(run.CorrectAnswer.at(p), run.Data4.at(slot));
            for (int k = 1; k <= 4; ++k)
                QCOMPARE(run.testPosition(k).at(p), run.selectionPosition(k).at(slot));
            QCOMPARE(run.AnswerChosen.at(p), QString());
            QVERIFY(run.AnswerChosen.size() > p); // written, not only missing
        }
        QCOMPARE(scorePercentText(run.ScorePercent), QStringLiteral("16.66")); // 1 of 6
        QCOMPARE(run.shownQuestion, 6);
        QVERIFY(!expireRun(run)); // once finished, nothing more
    }

    // Scoring looks for the answer among the first three choices only; at the fourth it is
    // taken as there all the same, so every pick of the fourth choice scores as right there.
    void theFourthChoiceIsTheAnswerWhenNoneOfTheFirstThreeIs()
    {
        RunState run = sixQuestions(QuestionOrder::InOrder);
        for (int p = 0; p < 4; ++p) {
            askCurrentQuestion(run);
            run.ChosenChoice = 3;
            const Confirmation done = confirmPick(run);
            QCOMPARE(done.correctChoice, p % 4 == 3 ? 3 : p % 4);
            QCOMPARE(run.CorrectHolder.at(p), QString(p == 3 ? "Correct" : "Wrong"));
        }
    }

    // A position the drawing left empty is no choice; with an empty answer, the first empty
    // position is the answer's.
    void choicesLeftEmpty_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("rowAnswer");
        QTest::addColumn<QList<bool>>("leftEmpty");
        QTest::newRow("all filled")
            << QStringList{"a", "b", "c", "d"} << "a" << QList<bool>{false, false, false, false};
        QTest::newRow("two left empty")
            << QStringList{"a", "b", "", ""} << "a" << QList<bool>{false, false, true, true};
        QTest::newRow("an empty answer keeps its first empty place")
            << QStringList{"b", "", "c", ""} << "" << QList<bool>{false, false, false, true};
    }

    void choicesLeftEmpty()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, rowAnswer);
        QFETCH(QList<bool>, leftEmpty);
        const std::array<QString, 4> shown{choices.at(0), choices.at(1), choices.at(2),
                                           choices.at(3)};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(isLeftEmpty(shown, rowAnswer, k), leftEmpty.at(k));
    }
};

QTEST_GUILESS_MAIN(RunStepsTest)
#include "tst_runsteps.moc"
