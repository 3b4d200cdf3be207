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
    // The first field is the number of questions; rows show each position's own test row.
    const bool inOrder = m_ui->Option5->isChecked();
    results::writeRecord(*this, QStringLiteral("Not Finished_"), m_ui->TotalNumber->text(),
                         [this, inOrder](int position) {
                             return results::unfinishedRow(m_state, position, inOrder);
                         });
}

} // namespace quorvin::app
