#include "taking/RunResume.h"

#include "taking/MainForm.h"
#include "taking/QuestionLookup.h"
#include "taking/RunState.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::taking {

void resumeRun(Ui::QuorvinWindow &ui, RunState &state, const results::ResumableRun &run)
{
    const int count = int(run.questions.size());
    state.FirstIndex = 0;
    state.LastIndex = count - 1;
    for (int slot = 0; slot < count; ++slot) {
        const results::ResumeQuestion &question = run.questions.at(slot);
        state.Data1.set(slot, QString::number(slot + 1));
        state.Data2.set(slot, question.question.stationary);
        state.Data3.set(slot, question.question.fluid);
        state.Data4.set(slot, question.question.answer);
        for (int k = 0; k < 4; ++k)
            state.selectionPosition(k + 1).set(slot, question.choices[k]);
        state.random.set(slot, QString::number(slot + 1));
    }

    // What asking recorded for each question answered so far.
    int answered = 0;
    state.CorrectCount = 0;
    for (int p = 0; p < count && run.questions.at(p).isAnswered(); ++p) {
        const results::ResumeQuestion &question = run.questions.at(p);
        state.TestQuestionStationary.set(p, question.question.stationary);
        state.TestQuestionFluid.set(p, question.question.fluid);
        state.CorrectAnswer.set(
            p,
            answerByFluidPart(state, question.question.fluid).value_or(question.question.answer));
        for (int k = 0; k < 4; ++k)
            state.testPosition(k + 1).set(p, question.choices[k]);
        state.AnswerChosen.set(p, question.answerChosen);
        state.CorrectHolder.set(p, question.result);
        if (question.result == QLatin1String("Correct"))
            ++state.CorrectCount;
        ++answered;
    }
    state.CurrentIndex = answered;
    state.testFinished = false;
    state.phase = RunPhase::Waiting;
    state.ScorePercent = run.score;

    // The window as a load leaves it...
    // ... and the score as the last answer left it.
    presentTest(state, run.testName, answered);
    state.testOnShow = true;
    drawRun(ui, state);
    showQuestionArea(ui);
    state.testLoaded = true;
    state.nameBoxLocked = false;
    drawRun(ui, state);             // the name box takes the name unlocked
    ui.Text1->setText(run.student); // its change reaction runs the readiness check
}

} // namespace quorvin::taking
