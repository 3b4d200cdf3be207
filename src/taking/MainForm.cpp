#include "taking/MainForm.h"

#include "taking/RunState.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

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
    if (!form.Check1->isChecked()) {
        for (QWidget *button : {form.QuestionStationaryBigger, form.QuestionStationarySmaller,
                                form.QuestionFluidBigger, form.QuestionFluidSmaller})
            button->show();
    }
}

} // namespace quorvin::taking
