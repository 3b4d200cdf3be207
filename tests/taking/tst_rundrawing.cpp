// The main window shows of a run exactly what taking::drawRun draws from the run's model: at
// every phase of a run, the live window's run controls equal those of an untouched copy of the
// form drawn from the same model alone. A handler that set one of them by hand, or a step that
// left the model behind, shows here as the control that differs.
#include "app/QuorvinWindow.h"
#include "platform/Timer.h"
#include "support/Doubles.h"
#include "support/TakingDriver.h"
#include "taking/MainForm.h"
#include "taking/RunView.h"
#include "ui/Colors.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QMainWindow>
#include <QRadioButton>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// The fourth answer wrong, so the marks show red as well as green.
const QStringList capitalsPicks = {"Montgomery", "Juneau",     "Phoenix",
                                   "Sacramento", "Sacramento", "Denver"};

QString shownAndEnabled(const QWidget *widget)
{
    return QString(widget->isHidden() ? " hidden" : " shown") +
           QString(widget->testAttribute(Qt::WA_ForceDisabled) ? " disabled" : " enabled");
}

QString code(quint32 color)
{
    return QString::number(color, 16);
}

// One line for each control the drawing sets, with what it sets of it.
QStringList runControls(const Ui::QuorvinWindow &form)
{
    QStringList lines;
    for (QPushButton *button : {form.StartNext, form.SelectDone})
        lines << button->objectName() + ": " + button->text() + shownAndEnabled(button) + " " +
                     code(ui::backColor(button));
    for (QWidget *button : {form.Forward, form.Backward, form.CompleteButton})
        lines << button->objectName() + ":" + shownAndEnabled(button);
    lines << "QuestionNumber: " + form.QuestionNumber->text() + " " +
                 code(ui::foreColor(form.QuestionNumber));
    lines << "TotalNumber: " + form.TotalNumber->text();
    lines << "Label5: " + form.Label5->text();
    for (QLabel *label : {form.Label13, form.TotalQuestions})
        lines << label->objectName() + ": " + label->text() + (label->isHidden() ? " hidden" : "");
    lines << "AnswersCorrect: " + form.AnswersCorrect->text();
    for (QLabel *label : {form.Label14, form.Label15})
        lines << label->objectName() + ":" + (label->isHidden() ? " hidden" : " shown");
    for (QWidget *label :
         {form.Label6, form.Label7, form.Label8, form.Label20, form.Label16, form.Label17,
          form.Label18, form.Label19, form.Label5, form.QuestionNumber, form.TotalNumber, form.of})
        lines << label->objectName() + ":" + (label->isHidden() ? " hidden" : " shown");
    for (QWidget *control : QList<QWidget *>{
             form.Frame1, form.Frame2, form.Label9, form.Check1, form.Text3, form.RightJustify,
             form.CenterJustify, form.LeftJustify, form.IncreaseTimeDelay, form.DecreaseTimeDelay,
             form.QuestionStationaryBigger, form.QuestionStationarySmaller,
             form.QuestionFluidBigger, form.QuestionFluidSmaller, form.AnswerBigger,
             form.AnswerSmaller})
        lines << control->objectName() + ":" + shownAndEnabled(control).section(' ', 2);
    for (QWidget *colored :
         {static_cast<QWidget *>(form.Text1), static_cast<QWidget *>(form.Label3),
          static_cast<QWidget *>(form.Label4)})
        lines << colored->objectName() + ": " + code(ui::backColor(colored));
    lines << QString("Text1 locked: ") + (form.Text1->isLocked() ? "yes" : "no");
    lines << "TimeLeft: " + form.TimeLeft->text() + (form.TimeLeft->isHidden() ? " hidden" : "");
    for (ui::TextBox *part : {form.Text4, form.Text3})
        lines << part->objectName() + ": " + part->text() + (part->isHidden() ? " hidden" : "");
    for (ui::TextBox *choice : taking::Text2(form))
        lines << choice->objectName() + ": " + choice->text() + " " + code(ui::foreColor(choice));
    for (QRadioButton *option : taking::Option1(form))
        lines << option->objectName() + ":" + shownAndEnabled(option).section(' ', 2) + " " +
                     code(ui::backColor(option));
    return lines;
}

// What drawRun draws of the run on a form no handler has touched.
QStringList drawnFromTheModel(const taking::RunState &run)
{
    QMainWindow host;
    Ui::QuorvinWindow form;
    form.setupUi(&host);
    taking::drawRun(form, run);
    return runControls(form);
}

// Whether the window shows what the model draws; names each control that differs.
bool showsTheModel(const StartedRun &run, const char *phase)
{
    const QStringList shown = runControls(run.ui());
    const QStringList drawn = drawnFromTheModel(run.state());
    for (qsizetype i = 0; i < shown.size() && i < drawn.size(); ++i) {
        if (shown.at(i) != drawn.at(i))
            qWarning("%s: the window shows \"%s\", the model draws \"%s\"", phase,
                     qPrintable(shown.at(i)), qPrintable(drawn.at(i)));
    }
    return shown == drawn;
}

} // namespace

class RunDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowShowsWhatTheModelDraws()
    {
        StartedRun run(capitalsQuestions());
        auto &ui = run.ui();
        const auto check = [&run](const char *phase) { return showsTheModel(run, phase); };

        QCOMPARE(run.state().startNext, taking::StartNextRole::Start);
        QVERIFY(check("loaded, waiting for START"));
        QVERIFY(press(ui.StartNext));
        QCOMPARE(run.state().phase, taking::RunPhase::Asking);
        QVERIFY(check("the first question asked"));
        QVERIFY(press(ui.Option1_1));
        QCOMPARE(run.state().selectDone, taking::SelectDoneRole::Done);
        QVERIFY(check("a choice picked"));
        QVERIFY(press(ui.SelectDone));
        QCOMPARE(run.state().phase, taking::RunPhase::Answered);
        QVERIFY(check("the pick confirmed"));
        QVERIFY(press(ui.StartNext));
        QVERIFY(check("the second question asked"));
        for (int p = 1; p < capitalsPicks.size(); ++p) {
            if (p > 1)
                QVERIFY(press(ui.StartNext));
            QVERIFY(answerWith(*run.window, capitalsPicks.at(p)));
            QVERIFY(check(qPrintable(QStringLiteral("question %1 confirmed").arg(p + 1))));
        }
        QCOMPARE(run.state().phase, taking::RunPhase::Finished);
        QVERIFY(check("finished"));
        for (QPushButton *page : {ui.Forward, ui.Forward, ui.Forward, ui.Forward, ui.Backward}) {
            QVERIFY(press(page));
            QCOMPARE(run.state().phase, taking::RunPhase::Reviewing);
            QVERIFY(check(qPrintable("review of question " + ui.QuestionNumber->text())));
        }
        QVERIFY(press(ui.CompleteButton));
        QVERIFY(check("closed"));
    }

    // An exam of one minute that keeps its marks for the end: its clock, the marks held back,
    // and the end when the time runs out.
    void anExamShowsWhatTheModelDraws()
    {
        StartedRun run(capitalsQuestions());
        run.window->startUp();
        loadQuestions(run.fixture, QStringLiteral("Capitals"), capitalsQuestions(), {},
                      {1, 0, true});
        auto &ui = run.ui();
        QVERIFY(showsTheModel(run, "the exam loaded"));
        QVERIFY(press(ui.StartNext));
        QVERIFY(!ui.TimeLeft->isHidden());
        QVERIFY(showsTheModel(run, "the exam's clock started"));
        QVERIFY(answerWith(*run.window, capitalsPicks.at(0)));
        QVERIFY(showsTheModel(run, "a pick confirmed, its mark kept for the end"));
        QVERIFY(press(ui.StartNext));
        auto *clock = run.fixture.doubles.clock;
        clock->set(clock->now().addSecs(61));
        QVERIFY(run.window->TimeLeftTimer()->fire());
        QCOMPARE(run.state().phase, taking::RunPhase::Finished);
        QVERIFY(showsTheModel(run, "the time ran out"));
    }

    // A question without a lead-in takes the whole row; the next one, with its lead-in, gives
    // the lead-in box its place again.
    void theLeadInStepsAsideAsTheModelDraws()
    {
        QList<LoadedQuestion> questions = capitalsQuestions();
        questions[0].stationary.clear();
        StartedRun run(questions);
        auto &ui = run.ui();
        QVERIFY(press(ui.StartNext));
        QVERIFY(ui.Text4->isHidden());
        QVERIFY(showsTheModel(run, "a question without a lead-in"));
        QVERIFY(answerWith(*run.window, capitalsPicks.at(0)));
        QVERIFY(press(ui.StartNext));
        QVERIFY(!ui.Text4->isHidden());
        QVERIFY(showsTheModel(run, "a question with its lead-in"));
    }

    // A test picked while one is on screen resets the window first: the steps before a test
    // come back, every mark and score goes, as the model has it.
    void aResetShowsWhatTheModelDraws()
    {
        StartedRun run(capitalsQuestions());
        QVERIFY(run.answerAll(capitalsPicks));
        QVERIFY(press(run.ui().Backward));
        run.window->onTestFilePicked(loadedTestPath());
        QVERIFY(!run.state().testOnShow);
        QCOMPARE(runControls(run.ui()), drawnFromTheModel(run.state()));
    }
};

QTEST_MAIN(RunDrawingTest)
#include "tst_rundrawing.moc"
