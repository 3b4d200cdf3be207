// The results record of a finished test, appended at the confirmation of its last question.

#include "results/FinishedRecord.h"

#include "app/QuorvinWindow.h"
#include "results/RecordSteps.h"
#include "taking/Score.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::results {

RecordRow finishedRow(const app::RunState &run, int position)
{
    return {run.CorrectHolder.at(position),
            run.TestQuestionStationary.at(position),
            run.TestQuestionFluid.at(position),
            run.CorrectAnswer.at(position),
            run.AnswerChosen.at(position),
            {run.TestPosition1.at(position), run.TestPosition2.at(position),
             run.TestPosition3.at(position), run.TestPosition4.at(position)}};
}

} // namespace quorvin::results

namespace quorvin::app {

void QuorvinWindow::WriteFinishedRecord()
{
    results::writeRecord(*this, QString(), QStringLiteral("BOR"),
                         [this](int position) { return results::finishedRow(m_state, position); });
}

} // namespace quorvin::app
