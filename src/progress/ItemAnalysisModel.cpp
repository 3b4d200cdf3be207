/*
 * Offers the figures of analysed items as a table, with texts for display and raw values for
 * sorting. setItems() swaps the whole list in a model reset, and data() then reads straight from
 * it. Rows keep the order of that list; a proxy does the sorting.
 */
#include "progress/ItemAnalysisModel.h"

#include "results/AnalysisCsv.h"
#include "ui/Colors.h"

#include <QFont>

#include <limits>

namespace quorvin::progress {
namespace {

// The order must match results::itemColumnNames(), which headerData() reads by column number.
// ItemColumn must stay first, as ItemAnalysisView reads the item number from column 0. ColumnCount
// stays last so that its value is the number of columns.
enum Column
{
    ItemColumn,
    StationaryColumn,
    QuestionColumn,
    CorrectAnswerColumn,
    AttemptsColumn,
    FacilityColumn,
    DeviationColumn,
    DiscriminationColumn,
    EfficiencyColumn,
    FlagColumn,
    ColumnCount
};

// Minus infinity stands for an empty figure because a real one may be negative: a -1 or 0 here
// could sort above a genuine -20.
QVariant sortValue(std::optional<double> value)
{
    return value ? *value : -std::numeric_limits<double>::infinity();
}

} // namespace

void ItemAnalysisModel::setItems(const QList<results::ItemFigures> &items)
{
    // A reset makes views drop their current index, so a caller that wants to keep the selection
    // must note it before this call.
    beginResetModel();
    m_items = items;
    endResetModel();
}

int ItemAnalysisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int ItemAnalysisModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemAnalysisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const results::ItemFigures &item = m_items.at(index.row());
    // The column is not looked at, so the colour and the bold font cover the whole flagged row.
    // For other rows both roles end in the empty value below.
    if (role == Qt::ForegroundRole && item.flagged)
        return ui::resolveColor(ui::ColorCode::Red);
    if (role == Qt::FontRole && item.flagged) {
        QFont font;
        font.setBold(true);
        return font;
    }
    // The columns left out hold words; the figures, the attempts and the item number are aligned
    // right.
    if (role == Qt::TextAlignmentRole && index.column() != StationaryColumn &&
        index.column() != QuestionColumn && index.column() != CorrectAnswerColumn &&
        index.column() != FlagColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    const bool sorting = role == SortRole;
    switch (index.column()) {
    case ItemColumn:
        // Sorting gets the number itself, so item 2 comes before item 10; as texts, "10" would
        // come first.
        return sorting ? QVariant(item.number) : QVariant(QString::number(item.number));
    case StationaryColumn:
        return item.stationary;
    case QuestionColumn:
        return item.question;
    case CorrectAnswerColumn:
        return item.correctAnswer;
    case AttemptsColumn:
        return sorting ? QVariant(item.attempts) : QVariant(QString::number(item.attempts));
    case FacilityColumn:
        return sorting ? QVariant(item.facility) : QVariant(results::figureText(item.facility));
    case DeviationColumn:
        return sorting ? sortValue(item.standardDeviation)
                       : QVariant(results::figureText(item.standardDeviation));
    case DiscriminationColumn:
        return sorting ? sortValue(item.discrimination)
                       : QVariant(results::figureText(item.discrimination));
    case EfficiencyColumn:
        return sorting ? sortValue(item.efficiency)
                       : QVariant(results::figureText(item.efficiency));
    case FlagColumn:
        // Both roles get this text, so sorting by this column puts flagged and unflagged items in
        // separate groups.
        return item.flagged ? results::shownAnalysisText(results::checkWord()) : QString();
    default:
        return {};
    }
}

QVariant ItemAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // value() gives an empty string for a section beyond the list, where at() would fail.
    return results::shownAnalysisText(results::itemColumnNames().value(section));
}

} // namespace quorvin::progress
