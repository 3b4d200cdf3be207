#include "app/MainWindowTabOrder.h"

#include "ui_QuorvinWindow.h"

namespace quorvin::app {

QList<QWidget *> screenTabOrder(Ui::QuorvinWindow &form)
{
    return {// Top row: the order options, then the name box.
            form.Option5, form.Option6, form.Text1,
            // The question: its size buttons stand left of each part.
            form.QuestionStationaryBigger, form.QuestionStationarySmaller, form.Text4,
            form.QuestionFluidBigger, form.QuestionFluidSmaller, form.Text3,
            // The side column: "Close" above the tall button strip, the delay below it.
            form.CompleteButton, form.StartNext, form.SelectDone, form.Backward, form.Forward,
            form.DecreaseTimeDelay, form.IncreaseTimeDelay,
            // The choices area: its button row, then each choice with its selector first.
            form.AnswerSmaller, form.AnswerBigger, form.LeftJustify, form.CenterJustify,
            form.RightJustify, form.Check1, form.Option1_0, form.Text2_0, form.Option1_1,
            form.Text2_1, form.Option1_2, form.Text2_2, form.Option1_3, form.Text2_3};
}

void applyScreenTabOrder(Ui::QuorvinWindow &form)
{
    const QList<QWidget *> order = screenTabOrder(form);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace quorvin::app
