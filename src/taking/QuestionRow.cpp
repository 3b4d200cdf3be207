#include "taking/QuestionRow.h"

#include "taking/RunState.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QPushButton>

namespace quorvin::taking {
namespace {

// The places the form gives the row's controls.
const QRect LeadInBox(128, 136, 297, 59);
const QRect QuestionBox(448, 136, 305, 59);
const QPoint LeadInButtons(112, 136);
const QPoint QuestionButtons(432, 136);
constexpr int ButtonStep = 30; // from "+" down to "-"

void placeButtons(QPushButton *bigger, QPushButton *smaller, QPoint at)
{
    bigger->move(at);
    smaller->move(at + QPoint(0, ButtonStep));
}

} // namespace

bool questionHasWholeRow(const Ui::QuorvinWindow &form)
{
    return form.Text3->geometry().left() == LeadInBox.left();
}

bool wantsWholeRow(const RunState &run)
{
    const int shown = run.shownPosition;
    return shown >= 0 && run.TestQuestionStationary.at(shown).isEmpty() &&
           !run.TestQuestionFluid.at(shown).isEmpty();
}

void fitQuestionRow(const Ui::QuorvinWindow &form, const RunState &run)
{
    if (wantsWholeRow(run)) {
        // Hidden every time: the hide check and a new load would show them again.
        form.QuestionStationaryBigger->hide();
        form.QuestionStationarySmaller->hide();
        form.Text3->setGeometry(QRect(LeadInBox.topLeft(), QuestionBox.bottomRight()));
        placeButtons(form.QuestionFluidBigger, form.QuestionFluidSmaller, LeadInButtons);
        return;
    }
    if (!questionHasWholeRow(form))
        return;
    // Back to the form's row; the lead-in's buttons show as the question box's do.
    form.Text3->setGeometry(QuestionBox);
    placeButtons(form.QuestionFluidBigger, form.QuestionFluidSmaller, QuestionButtons);
    form.QuestionStationaryBigger->setVisible(!form.QuestionFluidBigger->isHidden());
    form.QuestionStationarySmaller->setVisible(!form.QuestionFluidSmaller->isHidden());
}

} // namespace quorvin::taking
