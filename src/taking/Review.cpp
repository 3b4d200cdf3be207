#include "taking/Review.h"

#include "taking/MainForm.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "ui/Colors.h"
#include "ui/OptionButtons.h"
#include "ui/TextBox.h"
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
    run.shownQuestion = n + 1;
    drawRun(ui, run);
    showQuestionParts(ui, run, n);
    const QList<ui::TextBox *> choices = Text2(ui);
    const QList<QRadioButton *> options = Option1(ui);
    const std::array<QString, 4> shown = shownChoices(run, n);
    for (int k = 0; k < 4; ++k)
        choices[k]->setText(shown[static_cast<size_t>(k)]);
    for (QRadioButton *option : options)
        ui::deselectOption(option);
    for (ui::TextBox *box : choices)
        ui::setForeColor(box, ui::ColorCode::WindowText);
    for (QRadioButton *option : options)
        ui::setBackColor(option, ui::ColorCode::ButtonFace);
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<size_t>(k)] == run.CorrectAnswer.at(n)) {
            ui::setForeColor(choices[k], ui::ColorCode::Green);
            ui::setForeColor(ui.QuestionNumber, ui::ColorCode::Green);
        }
    }
    // The pick is only selected, never coloured; the question number carries the mark.
    // Selecting it runs the pick handling, which does nothing once the test is finished.
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<size_t>(k)] == run.AnswerChosen.at(n)) {
            ui::selectOption(options[k]);
            if (shown[static_cast<size_t>(k)] != run.CorrectAnswer.at(n))
                ui::setForeColor(ui.QuestionNumber, ui::ColorCode::Red);
        }
    }
}

} // namespace quorvin::taking
