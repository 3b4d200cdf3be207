/*
 * Turns stored records into table rows. appendRecords() keeps each record and the summary made
 * from it at the same position in two lists, and data() answers from the summaries alone. Because
 * the lists grow and empty together, a row number fits both.
 */
#include "progress/AttemptsModel.h"

namespace quorvin::progress {

using namespace quorvin::results;

AttemptsModel::AttemptsModel(const platform::RegionalForms &forms, QObject *parent)
    : QAbstractTableModel(parent), m_forms(forms)
{}

int AttemptsModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent gives 0 here and in columnCount().
    return parent.isValid() ? 0 : int(m_records.size());
}

int AttemptsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AttemptColumnCount;
}

QVariant AttemptsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_summaries.size())
        return {};
    const AttemptSummary &attempt = m_summaries.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case StudentColumn:
            return attempt.student;
        case TestColumn:
            return attempt.test;
        case DateTimeColumn:
            return m_forms.dateTime(attempt.when);
        case ScoreColumn:
            // An attempt without a score shows an empty cell, not "0 %".
            return attempt.score ? m_forms.numberText(*attempt.score) + QStringLiteral(" %")
                                 : QString();
        case AnsweredColumn:
            return answeredText(attempt.answered, attempt.questions);
        case FinishedColumn:
            return attempt.finished ? tr("Yes") : tr("No");
        case FileColumn:
            return attempt.file;
        }
    }
    // These values replace the shown texts for sorting: as text, "10 %" would come before "9 %".
    if (role == SortRole) {
        switch (index.column()) {
        case DateTimeColumn:
            return attempt.when;
        case ScoreColumn:
            // An attempt without a score sorts as -1, below one that scored 0.
            return attempt.score ? *attempt.score : -1.0;
        case AnsweredColumn:
            // Only the number answered counts here; the number of questions plays no part in the
            // order.
            return attempt.answered;
        case FinishedColumn:
            return attempt.finished;
        // The student, test and file columns sort by the text they show.
        default:
            return data(index, Qt::DisplayRole);
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == ScoreColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < AttemptColumnCount)
        return attemptColumnTitles().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void AttemptsModel::appendRecords(const QList<StoredRecord> &records)
{
    // With nothing to add, the last row announced below would lie before the first, which
    // beginInsertRows() does not allow.
    if (records.isEmpty())
        return;
    const int first = int(m_records.size());
    // The last row is inclusive: 3 records added to 5 are announced as rows 5 to 7. Both lists
    // must be filled before endInsertRows(), when views and proxies read the new rows.
    beginInsertRows({}, first, first + int(records.size()) - 1);
    m_records.append(records);
    for (const StoredRecord &record : records)
        m_summaries.append(summaryOf(record));
    endInsertRows();
}

void AttemptsModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_summaries.clear();
    endResetModel();
}

} // namespace quorvin::progress
