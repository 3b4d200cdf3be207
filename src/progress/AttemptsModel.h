#pragma once

#include "platform/RegionalForms.h"
#include "results/AttemptSummary.h"
#include "results/StoredRecord.h"

#include <QAbstractTableModel>
#include <QList>

namespace quorvin::progress {

// The attempts read so far, one row per record, in the columns of results::AttemptColumn.
// The display role shows the date and time and the score in the user's forms; SortRole holds
// values that sort as they should (dates as dates, scores as numbers).
class AttemptsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit AttemptsModel(const platform::RegionalForms &forms, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void appendRecords(const QList<results::StoredRecord> &records);
    void clear();

    const results::StoredRecord &record(int row) const { return m_records.at(row); }
    const results::AttemptSummary &summary(int row) const { return m_summaries.at(row); }

private:
    platform::RegionalForms m_forms;
    QList<results::StoredRecord> m_records;
    QList<results::AttemptSummary> m_summaries;
};

} // namespace quorvin::progress
