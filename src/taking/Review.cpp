#include "taking/Review.h"

#include "taking/MainForm.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "ui/OptionButtons.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::taking {

Review::Review(Ui::QuorvinWindow &form, RunState &state, QObject *parent)
    : QObject(parent), m_ui(form), m_state(state)
{}

void Review::onBackwardClicked()
{
    stepReview(m_state, -1);
    showRecordedPosition();
}

void Review::onForwardClicked()
{
    stepReview(m_state, +1);
    showRecordedPosition();
}

void Review::showRecordedPosition()
{
    auto &ui = m_ui;
    auto &run = m_state;
    const int n = run.CurrentIndex;
    showRecorded(run);
    drawRun(ui, run);
    const QList<QRadioButton *> options = Option1(ui);
    const std::array<QString, 4> shown = shownChoices(run, n);
    for (QRadioButton *option : options)
        ui::deselectOption(option);
    // The pick is only selected, never coloured; the question number carries the mark.
    // Selecting it runs the pick handling, which does nothing once the test is finished.
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<size_t>(k)] == run.AnswerChosen.at(n))
            ui::selectOption(options[k]);
    }
}

} // namespace quorvin::taking
