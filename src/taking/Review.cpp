#include "taking/Review.h"

#include "taking/MainForm.h"
#include "taking/RunState.h"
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
    --m_state.CurrentIndex;
    if (m_state.CurrentIndex < m_state.FirstIndex)
        m_state.CurrentIndex = m_state.LastIndex;
    showRecordedPosition();
}

void Review::onForwardClicked()
{
    ++m_state.CurrentIndex;
    if (m_state.CurrentIndex > m_state.LastIndex)
        m_state.CurrentIndex = m_state.FirstIndex;
    showRecordedPosition();
}

void Review::showRecordedPosition()
{
    auto &ui = m_ui;
    const auto &run = m_state;
    const int n = run.CurrentIndex;
    ui.QuestionNumber->setText(QString::number(n + 1));
    ui.Text4->setText(run.TestQuestionStationary.at(n));
    ui.Text3->setText(run.TestQuestionFluid.at(n));
    const QList<ui::TextBox *> choices = Text2(ui);
    const QList<QRadioButton *> options = Option1(ui);
    for (int k = 0; k < 4; ++k)
        choices[k]->setText(m_state.testPosition(k + 1).at(n));
    for (QRadioButton *option : options)
        ui::deselectOption(option);
    for (ui::TextBox *box : choices)
        ui::setForeColor(box, ui::ColorCode::WindowText);
    for (QRadioButton *option : options)
        ui::setBackColor(option, ui::ColorCode::ButtonFace);
    for (int k = 0; k < 4; ++k) {
        if (choices[k]->text() == run.CorrectAnswer.at(n)) {
            ui::setForeColor(choices[k], ui::ColorCode::Green);
            ui::setForeColor(ui.QuestionNumber, ui::ColorCode::Green);
        }
    }
    // The pick is only selected, never coloured; the question number carries the mark.
    // Selecting it runs the pick handling, which does nothing once the test is finished.
    for (int k = 0; k < 4; ++k) {
        if (choices[k]->text() == run.AnswerChosen.at(n)) {
            ui::selectOption(options[k]);
            if (choices[k]->text() != run.CorrectAnswer.at(n))
                ui::setForeColor(ui.QuestionNumber, ui::ColorCode::Red);
        }
    }
}

} // namespace quorvin::taking
