// "Save Test": the record of the run so far, written at any moment without disturbing it.

#include "results/UnfinishedRecord.h"

#include "app/QuorvinWindow.h"
#include "results/RecordSteps.h"
#include "taking/Score.h"
#include "ui_QuorvinWindow.h"

namespace quorvin::results {

int dataSlotAt(const app::RunState &run, int position, bool inOrder)
{
    if (inOrder)
        return position;
    bool ok = false;
    const int number = run.random.at(position).toInt(&ok);
    return ok ? number - 1 : -1; // a slot that cannot be read leaves its fields empty
}

RecordRow unfinishedRow(const app::RunState &run, int position, bool inOrder)
{
    const int slot = dataSlotAt(run, position, inOrder);
    return {run.CorrectHolder.at(position),
            run.Data2.at(slot),
            run.Data3.at(slot),
            run.Data4.at(slot),
            run.AnswerChosen.at(position),
            {run.SelectionPosition1.at(slot), run.SelectionPosition2.at(slot),
             run.SelectionPosition3.at(slot), run.SelectionPosition4.at(slot)}};
}

QString unfinishedFileName(const QString &testName, const QString &studentName,
                           const QString &scoreText, const QString &stampText)
{
    return QStringLiteral("Not Finished_") +
           resultsFileName(testName, studentName, scoreText, stampText);
}

} // namespace quorvin::results

namespace quorvin::app {

void QuorvinWindow::WriteUnfinishedRecord()
{
    BuildStampText();
    CleanStudentName();
    const QString folder = PrepareResultsFolder();

    const QString testName = m_ui->Label5->text();
    const QString studentName = m_ui->Text1->text();
    const QString score = taking::scorePercentText(m_state.ScorePercent);
    m_state.ResultsPath =
        folder + results::unfinishedFileName(testName, studentName, score, m_state.StampText);

    const bool inOrder = m_ui->Option5->isChecked();
    QList<results::RecordRow> rows;
    for (int p = m_state.FirstIndex; p <= m_state.LastIndex; ++p)
        rows << results::unfinishedRow(m_state, p, inOrder);
    const QString record =
        results::recordText(results::firstLine(m_ui->TotalNumber->text(), score, studentName,
                                               m_state.StampText, testName),
                            rows);
    results::appendRecord(*m_failureNote, m_state.ResultsPath, record);
}

} // namespace quorvin::app
