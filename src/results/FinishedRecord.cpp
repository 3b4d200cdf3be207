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
    BuildStampText();
    CleanStudentName();
    const QString folder = PrepareResultsFolder();

    const QString testName = m_ui->Label5->text();
    const QString studentName = m_ui->Text1->text();
    const QString score = taking::scorePercentText(m_state.ScorePercent);
    m_state.ResultsPath =
        folder + results::resultsFileName(testName, studentName, score, m_state.StampText);

    QList<results::RecordRow> rows;
    for (int p = m_state.FirstIndex; p <= m_state.LastIndex; ++p)
        rows << results::finishedRow(m_state, p);
    const QString record = results::recordText(
        results::firstLine(QStringLiteral("BOR"), score, studentName, m_state.StampText, testName),
        rows);
    results::appendRecord(*m_failureNote, m_state.ResultsPath, record);
}

} // namespace quorvin::app
