#pragma once

#include "results/ItemAnalysis.h"

#include <QAbstractTableModel>
#include <QList>

namespace quorvin::progress {

// The items of an analysis, one row each, in the columns of the analysis file. Sorting reads
// SortRole: a number for the figures, with an empty figure below every number. A flagged
// row is drawn in red and its Flag column says "Check", so the flag never rests on colour.
class ItemAnalysisModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setItems(const QList<results::ItemFigures> &items);
    const QList<results::ItemFigures> &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<results::ItemFigures> m_items;
};

} // namespace quorvin::progress
