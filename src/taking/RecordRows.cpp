#include "taking/RecordRows.h"

#include "taking/RunState.h"
#include "taking/Score.h"

namespace quorvin::taking {

results::RecordRow finishedRow(const RunState &run, int position)
{
    return {run.CorrectHolder.at(position),
            run.TestQuestionStationary.at(position),
            run.TestQuestionFluid.at(position),
            run.CorrectAnswer.at(position),
            run.AnswerChosen.at(position),
            {run.TestPosition1.at(position), run.TestPosition2.at(position),
             run.TestPosition3.at(position), run.TestPosition4.at(position)}};
}

int dataSlotAt(const RunState &run, int position, bool inOrder)
{
    if (inOrder)
        return position;
    bool ok = false;
    const int number = run.random.at(position).toInt(&ok);
    return ok ? number - 1 : -1; // a slot that cannot be read leaves its fields empty
}

results::RecordRow unfinishedRow(const RunState &run, int position, bool inOrder)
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

QString unfinishedRecordText(const RunState &run, const QString &stampText)
{
    // The first field is the number of questions; rows show each position's own test row.
    const bool inOrder = run.order == QuestionOrder::InOrder;
    QList<results::RecordRow> rows;
    for (int p = run.FirstIndex; p <= run.LastIndex; ++p)
        rows << unfinishedRow(run, p, inOrder);
    const QString count = run.shownTotal > 0 ? QString::number(run.shownTotal) : QString();
    return results::recordText(results::firstLine(count, scorePercentText(run.ScorePercent),
                                                  results::cleanedStudentName(run.studentName),
                                                  stampText, run.testName),
                               rows);
}

} // namespace quorvin::taking
