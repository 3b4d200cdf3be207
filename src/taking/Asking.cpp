#include "taking/Asking.h"

#include "platform/Services.h"
#include "platform/Timer.h"
#include "taking/MainForm.h"
#include "taking/QuestionLookup.h"
#include "taking/RunState.h"
#include "taking/Score.h"
#include "ui/Colors.h"
#include "ui/OptionButtons.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <utility>

namespace quorvin::taking {
namespace {

using ui::ColorCode::Black;
using ui::ColorCode::ButtonFace;
using ui::ColorCode::Green;
using ui::ColorCode::Red;

// The student name that makes a run answer every question by itself.
bool isSelfFinish(const QString &name)
{
    return name == QLatin1String("self finish");
}

// Whether choice position k was left empty by the drawing (too few different answers): an
// empty text that is not the question's own empty answer, which scoring finds at the first
// empty position. Such a position holds no choice.
bool isLeftEmpty(const QList<ui::TextBox *> &choices, const QString &answer, int k)
{
    if (!choices[k]->text().isEmpty())
        return false;
    if (!answer.isEmpty())
        return true;
    for (int first = 0; first < k; ++first) {
        if (choices[first]->text().isEmpty())
            return true;
    }
    return false;
}

// A number held in a run column as decimal text; a text that is not one counts as 0.
int numberIn(const QString &text)
{
    return text.toInt();
}

} // namespace

Asking::Asking(Ui::QuorvinWindow &form, RunState &state, platform::Timer &timer3, QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_timer3(timer3)
{}

void Asking::onStartNextClicked()
{
    pressFromCode(CodePress::StartNext);
}

void Asking::onSelectDoneClicked()
{
    pressFromCode(CodePress::SelectDone);
}

void Asking::pressFromCode(CodePress press)
{
    // A press from code is always the last thing the handling that makes it does, so running
    // it right after that handling has ended keeps the order of every step while the stack
    // stays flat, however many questions an automatic run answers in one go.
    m_pendingPress = press;
    if (m_handlingPress)
        return;
    m_handlingPress = true;
    while (m_pendingPress != CodePress::None) {
        if (std::exchange(m_pendingPress, CodePress::None) == CodePress::StartNext)
            showQuestion();
        else
            confirmChoice();
    }
    m_handlingPress = false;
}

void Asking::showQuestion()
{
    auto &ui = m_ui;
    auto &run = m_state;
    if (ui.Text1->text().isEmpty() || !run.testLoaded) {
        ui.StartNext->setText(QString());
        ui.StartNext->setEnabled(false);
        return;
    }

    ui.Label9->setEnabled(true);
    ui.Check1->setEnabled(true);
    m_timer3.setEnabled(false); // a pending auto-advance is cancelled
    ui.Frame2->setEnabled(false);
    ui.Text1->setLocked(true);
    for (ui::TextBox *box : Text2(ui))
        ui::setForeColor(box, Black);
    ui.Text3->setEnabled(true);
    for (QWidget *button : {ui.RightJustify, ui.CenterJustify, ui.LeftJustify, ui.IncreaseTimeDelay,
                            ui.DecreaseTimeDelay})
        button->setEnabled(true);
    ui.SelectDone->show();
    ui.SelectDone->setText(QStringLiteral("SELECT"));
    ui.SelectDone->setEnabled(false);
    ui.StartNext->setText(QString());
    ui.StartNext->setEnabled(false);
    ui.StartNext->hide();
    ui::setBackColor(ui.StartNext, run.StartNextBackColor);
    for (QWidget *button :
         {ui.QuestionStationaryBigger, ui.QuestionStationarySmaller, ui.QuestionFluidBigger,
          ui.QuestionFluidSmaller, ui.AnswerBigger, ui.AnswerSmaller})
        button->setEnabled(true);
    const QList<QRadioButton *> options = Option1(ui);
    for (QRadioButton *option : options)
        ui::deselectOption(option);
    for (QRadioButton *option : options)
        option->setEnabled(true);
    for (QRadioButton *option : options)
        ui::setBackColor(option, ButtonFace);
    ui.Frame2->setEnabled(false);

    if (run.testFinished) {
        Q_EMIT closeWanted(); // a press after the finish ends the program
        return;
    }

    const int n = run.CurrentIndex;
    ui.QuestionNumber->setText(QString::number(n + 1));
    ui.TotalNumber->setText(QString::number(run.LastIndex + 1));

    const int d = shownSlotAt(run, n, ui.Option5->isChecked());
    ui.Text4->setText(run.Data2.at(d));
    ui.Text3->setText(run.Data3.at(d));
    const QList<ui::TextBox *> choices = Text2(ui);
    for (int k = 0; k < 4; ++k)
        choices[k]->setText(run.selectionPosition(k + 1).at(d));

    run.TestQuestionStationary.set(n, ui.Text4->text());
    run.TestQuestionFluid.set(n, ui.Text3->text());

    // The correct answer is looked up by the fluid part, not taken from the row shown.
    if (const auto answer = answerByFluidPart(run, run.TestQuestionFluid.at(n)))
        run.CorrectAnswer.set(n, *answer);

    for (int k = 0; k < 4; ++k)
        run.testPosition(k + 1).set(n, choices[k]->text());

    // A position the drawing left empty holds no answer: it cannot be picked.
    for (int k = 0; k < 4; ++k) {
        if (isLeftEmpty(choices, run.Data4.at(d), k))
            options[k]->setEnabled(false);
    }

    if (isSelfFinish(ui.Text1->text())) {
        for (int k = 0; k < 4; ++k) {
            if (choices[k]->text() == run.CorrectAnswer.at(n)) {
                ui::selectOption(options[k]); // all were deselected: the pick is handled now
                break;
            }
        }
    }
}

void Asking::onOption1Clicked(int /*index*/)
{
    auto &ui = m_ui;
    if (m_state.testFinished)
        return;
    // The first selected option counts, not the one clicked.
    const QList<QRadioButton *> options = Option1(ui);
    for (int k = 0; k < options.size(); ++k) {
        if (options[k]->isChecked()) {
            m_state.ChosenChoice = k;
            break;
        }
    }
    ui.StartNext->setEnabled(false);
    ui.SelectDone->show();
    ui.SelectDone->setText(QStringLiteral("DONE"));
    ui.SelectDone->setEnabled(true);
    if (isSelfFinish(ui.Text1->text()))
        pressFromCode(CodePress::SelectDone);
}

void Asking::onChoiceTextClicked(int index)
{
    // The text stands for its option while the question is asked and the option can be
    // picked; before a question, once it is answered and in review it does nothing.
    QRadioButton *option = Option1(m_ui).at(index);
    if (!option->isEnabled() || m_ui.SelectDone->isHidden() || m_state.testFinished)
        return;
    ui::selectOption(option);
}

void Asking::onOption1KeyPressed(int /*index*/, int code)
{
    // Enter only moves the focus to "DONE"; a second Enter presses it. While the button is
    // hidden or disabled the focus stays where it is.
    if (code == 13 && !m_ui.SelectDone->isHidden() && m_ui.SelectDone->isEnabled())
        m_ui.SelectDone->setFocus(Qt::OtherFocusReason);
}

void Asking::confirmChoice()
{
    auto &ui = m_ui;
    auto &run = m_state;
    const int n = run.CurrentIndex;

    m_timer3.setEnabled(true); // the auto-advance delay starts now
    const QList<QRadioButton *> options = Option1(ui);
    for (QRadioButton *option : options)
        option->setEnabled(false);
    ui.SelectDone->setText(QString());
    ui.SelectDone->setEnabled(false);
    ui.SelectDone->hide();
    ui.StartNext->setEnabled(true);
    ui.StartNext->show();
    ui::setBackColor(ui.StartNext, Green);

    // Scoring compares with the answer of the row asked, whatever the lookup recorded.
    const int slot = ui.Option5->isChecked() ? n : numberIn(run.random.at(n)) - 1;
    const QString answer = run.Data4.at(slot);
    const QList<ui::TextBox *> choices = Text2(ui);
    int correct = 3;
    for (int k = 0; k < 3; ++k) {
        if (choices[k]->text() == answer) {
            correct = k;
            break;
        }
    }

    run.AnswerChosen.set(n, choices[run.ChosenChoice]->text());
    if (correct == run.ChosenChoice) {
        ++run.CorrectCount;
        run.CorrectHolder.set(n, QStringLiteral("Correct"));
    } else {
        run.CorrectHolder.set(n, QStringLiteral("Wrong"));
    }

    run.ScorePercent = scorePercent(run.CorrectCount, n + 1);
    ui.Label14->show();
    ui.Label15->hide();
    ui.TotalQuestions->setText(QString::number(n + 1));
    ui.AnswersCorrect->setText(QString::number(run.CorrectCount) + QLatin1Char('/') +
                               QString::number(n + 1));
    ui.Label13->setText(scorePercentText(run.ScorePercent) + QStringLiteral(" %"));

    ui::setForeColor(choices[correct], Green);
    for (int k = 0; k < 4; ++k) {
        // A position left empty is no choice: it is not selected with an empty pick.
        if (isLeftEmpty(choices, answer, k))
            continue;
        if (choices[k]->text() == run.AnswerChosen.at(n)) {
            ui::selectOption(options[k]);
            if (choices[k]->text() != run.CorrectAnswer.at(n))
                ui::setBackColor(options[k], Red);
        }
    }

    ++run.CurrentIndex;
    if (!run.testFinished && run.CurrentIndex > run.LastIndex) {
        finishTest();
        return;
    }
    ui.StartNext->setText(QStringLiteral("NEXT"));
    m_timer3.setEnabled(true);
    if (isSelfFinish(ui.Text1->text()))
        pressFromCode(CodePress::StartNext);
}

void Asking::finishTest()
{
    auto &ui = m_ui;
    auto &run = m_state;
    run.CurrentIndex = run.LastIndex; // the last question stays on screen
    const int n = run.CurrentIndex;
    const QList<ui::TextBox *> choices = Text2(ui);
    const QList<QRadioButton *> options = Option1(ui);
    for (int k = 0; k < 4; ++k) {
        if (choices[k]->text() == run.CorrectAnswer.at(n))
            ui::setForeColor(ui.QuestionNumber, Green);
    }
    for (int k = 0; k < 4; ++k) {
        if (choices[k]->text() == run.AnswerChosen.at(n) &&
            choices[k]->text() != run.CorrectAnswer.at(n)) {
            ui::setBackColor(options[k], Red);
            ui::setForeColor(ui.QuestionNumber, Red);
        }
    }
    ui.SelectDone->setEnabled(false);
    run.testFinished = true;
    ui.StartNext->setEnabled(false);
    ui.StartNext->hide();
    for (QWidget *button : {ui.Forward, ui.Backward, ui.CompleteButton}) {
        button->show();
        button->setEnabled(true);
    }
    Q_EMIT testFinished();
}

void Asking::onTimer3Tick()
{
    m_timer3.setEnabled(false);
    platform::services().beeper->beep();
    if (!m_state.testFinished) {
        Q_EMIT readyCheckWanted();
        pressFromCode(CodePress::StartNext); // the next question, enabled button or not
    }
}

} // namespace quorvin::taking
