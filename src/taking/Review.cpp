// Review of a finished test: "<" and ">" page through the asked questions as they were
// recorded, view only.

#include "app/QuorvinWindow.h"
#include "ui/Colors.h"
#include "ui/OptionButtons.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::app {

void QuorvinWindow::onBackwardClicked()
{
    --m_state.CurrentIndex;
    if (m_state.CurrentIndex < m_state.FirstIndex)
        m_state.CurrentIndex = m_state.LastIndex;
    showRecordedPosition();
}

void QuorvinWindow::onForwardClicked()
{
    ++m_state.CurrentIndex;
    if (m_state.CurrentIndex > m_state.LastIndex)
        m_state.CurrentIndex = m_state.FirstIndex;
    showRecordedPosition();
}

void QuorvinWindow::showRecordedPosition()
{
    auto &ui = *m_ui;
    const auto &run = m_state;
    const int n = run.CurrentIndex;
    ui.QuestionNumber->setText(QString::number(n + 1));
    ui.Text4->setText(run.TestQuestionStationary.at(n));
    ui.Text3->setText(run.TestQuestionFluid.at(n));
    const QList<ui::TextBox *> choices = Text2();
    const QList<QRadioButton *> options = Option1();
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

} // namespace quorvin::app
