#include "taking/RunView.h"

#include "taking/ExamClock.h"
#include "taking/MainForm.h"
#include "taking/QuestionRow.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/Score.h"
#include "ui/Colors.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace quorvin::taking {
namespace {

// The captions of the roles, in the order the roles are declared; the form's captions share
// their context.
constexpr const char *StartNextCaptions[] = {"", QT_TRANSLATE_NOOP("QuorvinWindow", "START"),
                                             QT_TRANSLATE_NOOP("QuorvinWindow", "NEXT")};
constexpr const char *SelectDoneCaptions[] = {"", QT_TRANSLATE_NOOP("QuorvinWindow", "SELECT"),
                                              QT_TRANSLATE_NOOP("QuorvinWindow", "DONE")};

QString caption(const char *source)
{
    return *source ? QCoreApplication::translate("QuorvinWindow", source) : QString();
}

// Shows or hides only when it is not so already.
void setShown(QWidget *widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

// The display adjustments, and the order's frame while they cannot be used. Drawn before the
// run buttons, as the order's frame was disabled before START/NEXT.
void drawAdjustments(const Ui::QuorvinWindow &form, const RunState &run)
{
    for (QWidget *control :
         {static_cast<QWidget *>(form.Label9), static_cast<QWidget *>(form.Check1)})
        control->setEnabled(run.adjustable);
    form.Frame2->setEnabled(!run.adjustable);
    form.Text3->setEnabled(run.adjustable);
    for (QWidget *button :
         {form.RightJustify, form.CenterJustify, form.LeftJustify, form.IncreaseTimeDelay,
          form.DecreaseTimeDelay, form.QuestionStationaryBigger, form.QuestionStationarySmaller,
          form.QuestionFluidBigger, form.QuestionFluidSmaller, form.AnswerBigger,
          form.AnswerSmaller})
        button->setEnabled(run.adjustable);
}

// A button that goes is disabled before it is hidden, and one that comes is shown before it is
// enabled: the keys give the focus to a START that is enabled while on show.
void drawButton(QWidget *button, ButtonState state)
{
    if (!state.enabled)
        button->setEnabled(false);
    setShown(button, state.shown);
    if (state.enabled)
        button->setEnabled(true);
}

void drawRunButtons(const Ui::QuorvinWindow &form, const RunState &run)
{
    form.SelectDone->setText(caption(SelectDoneCaptions[static_cast<int>(run.selectDone)]));
    drawButton(form.SelectDone, run.selectDoneButton);
    form.StartNext->setText(caption(StartNextCaptions[static_cast<int>(run.startNext)]));
    ui::setBackColor(form.StartNext, run.startNextColor);
    drawButton(form.StartNext, run.startNextButton);
    drawButton(form.Forward, run.reviewButtons);
    drawButton(form.Backward, run.reviewButtons);
    drawButton(form.CompleteButton, run.closeButton);
}

QString numberOrNothing(int number)
{
    return number > 0 ? QString::number(number) : QString();
}

void drawNumbers(const Ui::QuorvinWindow &form, const RunState &run)
{
    form.QuestionNumber->setText(numberOrNothing(run.shownQuestion));
    form.TotalNumber->setText(numberOrNothing(run.shownTotal));
}

void drawScore(const Ui::QuorvinWindow &form, const RunState &run)
{
    const ShownScore &score = run.shownScore;
    const bool any = score.answered > 0;
    setShown(form.Label14, any);
    setShown(form.Label15, false);
    form.TotalQuestions->setText(numberOrNothing(score.answered));
    setShown(form.TotalQuestions, !run.answeredCountGone);
    form.AnswersCorrect->setText(any ? QString::number(score.correct) + QLatin1Char('/') +
                                           QString::number(score.answered)
                                     : QString());
    form.Label13->setText(any ? scorePercentText(score.percent) + QStringLiteral(" %") : QString());
    setShown(form.Label13, run.scoreShown);
}

// The name box and the order's labels green until they are filled in, the name box locked while
// a test is taken, and an exam's time left.
void drawNameOrderAndClock(const Ui::QuorvinWindow &form, const RunState &run)
{
    ui::setBackColor(form.Text1, run.nameBoxColor);
    form.Text1->setLocked(run.nameBoxLocked);
    ui::setBackColor(form.Label3, run.orderLabelColor);
    ui::setBackColor(form.Label4, run.orderLabelColor);
    form.TimeLeft->setText(run.shownSecondsLeft ? QCoreApplication::translate(
                                                      "quorvin::taking::ExamTimeLeft", "%1 left")
                                                      .arg(timeLeftText(*run.shownSecondsLeft))
                                                : QString());
    setShown(form.TimeLeft, run.shownSecondsLeft.has_value());
}

// The test's area or, before a test, the steps that lead to one; the labels that are never shown
// stay hidden. The lead-in box steps aside for a question that takes the whole row.
void drawTestArea(const Ui::QuorvinWindow &form, const RunState &run)
{
    for (QWidget *guide : {form.Label6, form.Label7, form.Label8, form.Label20})
        setShown(guide, !run.testOnShow);
    for (QWidget *hidden : {form.Label16, form.Label17, form.Label18, form.Label19})
        setShown(hidden, false);
    for (QWidget *label : {form.Label5, form.QuestionNumber, form.TotalNumber, form.of})
        setShown(label, run.testOnShow);
    setShown(form.Text3, run.testOnShow);
    setShown(form.Text4, run.testOnShow && !wantsWholeRow(run));
    form.Frame1->setEnabled(run.testOnShow);
}

// The question and its choices as shownPosition has them (none while it is -1), with their
// marks. The options' selection is not drawn: selecting one is the student's pick.
void drawQuestion(const Ui::QuorvinWindow &form, const RunState &run)
{
    const int p = run.shownPosition;
    form.Text4->setText(run.TestQuestionStationary.at(p));
    form.Text3->setText(run.TestQuestionFluid.at(p));
    ui::setForeColor(form.QuestionNumber, run.questionNumberColor);
    const std::array<QString, 4> shown = shownChoices(run, p);
    const QList<ui::TextBox *> choices = Text2(form);
    const QList<QRadioButton *> options = Option1(form);
    for (int k = 0; k < 4; ++k) {
        const auto at = static_cast<size_t>(k);
        choices[k]->setText(shown[at]);
        if (run.choiceColor[at])
            ui::setForeColor(choices[k], *run.choiceColor[at]);
        options[k]->setEnabled(run.optionEnabled[at]);
        ui::setBackColor(options[k], run.optionColor[at]);
    }
}

} // namespace

void drawRun(const Ui::QuorvinWindow &form, const RunState &run)
{
    drawAdjustments(form, run);
    drawRunButtons(form, run);
    drawNumbers(form, run);
    drawScore(form, run);
    form.Label5->setText(run.testName);
    drawNameOrderAndClock(form, run);
    drawTestArea(form, run);
    drawQuestion(form, run);
}

} // namespace quorvin::taking
