/*
 * Narrows the attempts by three conditions that must all hold: an exact student, an exact test and
 * a text found in some column. Each setter stores its value and has the rows tested again through
 * filterAcceptsRow(). The tests read the display texts of the source model, while sorting reads
 * its SortRole, so a date is searched as it is shown but sorted as a date.
 */
#include "progress/AttemptsFilter.h"

#include "progress/AttemptsModel.h"
#include "results/AttemptSummary.h"

namespace quorvin::progress {

AttemptsFilter::AttemptsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(AttemptsModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Rows the source adds later are filtered and put in their sorted place as they arrive.
    setDynamicSortFilter(true);
}

void AttemptsFilter::setStudent(const QString &student)
{
    // An unchanged value returns early, which spares testing every row again.
    if (student == m_student)
        return;
    m_student = student;
    invalidateRowsFilter();
}

void AttemptsFilter::setTest(const QString &test)
{
    if (test == m_test)
        return;
    m_test = test;
    invalidateRowsFilter();
}

void AttemptsFilter::setSearchText(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    invalidateRowsFilter();
}

bool AttemptsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    const auto text = [&](int column) {
        return model->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
    };
    // The names must match whole and in case: "ann" does not select "Ann". Only the search further
    // down ignores case.
    if (!m_student.isEmpty() && text(results::StudentColumn) != m_student)
        return false;
    if (!m_test.isEmpty() && text(results::TestColumn) != m_test)
        return false;
    if (m_search.isEmpty())
        return true;
    // One column must hold the whole search text; a text that runs from one column into the next
    // is not found.
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (text(column).contains(m_search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace quorvin::progress
