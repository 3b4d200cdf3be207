#include "taking/MainForm.h"

#include "taking/RunState.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::taking {

QList<QRadioButton *> Option1(const Ui::QuorvinWindow &form)
{
    return {form.Option1_0, form.Option1_1, form.Option1_2, form.Option1_3};
}

QList<ui::TextBox *> Text2(const Ui::QuorvinWindow &form)
{
    return {form.Text2_0, form.Text2_1, form.Text2_2, form.Text2_3};
}

void showQuestionArea(const Ui::QuorvinWindow &form)
{
    form.Label5->show();
    form.Text4->show();
    form.Label20->hide();
    form.Text3->show();
    if (!form.Check1->isChecked()) {
        for (QWidget *button : {form.QuestionStationaryBigger, form.QuestionStationarySmaller,
                                form.QuestionFluidBigger, form.QuestionFluidSmaller})
            button->show();
    }
    form.QuestionNumber->show();
    form.TotalNumber->show();
    form.of->show();
}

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

} // namespace

void setStartNextRole(const Ui::QuorvinWindow &form, RunState &run, StartNextRole role)
{
    run.startNext = role;
    form.StartNext->setText(caption(StartNextCaptions[static_cast<int>(role)]));
}

void setSelectDoneRole(const Ui::QuorvinWindow &form, RunState &run, SelectDoneRole role)
{
    run.selectDone = role;
    form.SelectDone->setText(caption(SelectDoneCaptions[static_cast<int>(role)]));
}

void showQuestionParts(const Ui::QuorvinWindow &form, RunState &run, int position)
{
    run.shownPosition = position;
    form.Text4->setText(run.TestQuestionStationary.at(position));
    form.Text3->setText(run.TestQuestionFluid.at(position));
}

void setShownNumbers(const Ui::QuorvinWindow &form, RunState &run, int question, int total)
{
    run.shownQuestion = question;
    run.shownTotal = total;
    form.QuestionNumber->setText(question > 0 ? QString::number(question) : QString());
    form.TotalNumber->setText(total > 0 ? QString::number(total) : QString());
}

} // namespace quorvin::taking
