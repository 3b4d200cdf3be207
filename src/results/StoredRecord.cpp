#include "results/StoredRecord.h"

namespace quorvin::results {

const QStringList &rowColumnNames()
{
    static const QStringList names = {
        QStringLiteral("Question #"),     QStringLiteral("Result"),
        QStringLiteral("Stationary"),     QStringLiteral("Question"),
        QStringLiteral("Correct Answer"), QStringLiteral("Answer Chosen"),
        QStringLiteral("Choice 1"),       QStringLiteral("Choice 2"),
        QStringLiteral("Choice 3"),       QStringLiteral("Choice 4")};
    return names;
}

QStringView RecordedRows::field(qsizetype row, int column) const
{
    const qsizetype index = row * RowColumnCount + column;
    if (row < 0 || column < 0 || column >= RowColumnCount || index >= m_ends.size())
        return {};
    const qsizetype begin = index == 0 ? 0 : m_ends.at(index - 1);
    return QStringView(m_text).mid(begin, qsizetype(m_ends.at(index)) - begin);
}

void RecordedRows::append(const QList<QString> &fields)
{
    for (int column = 0; column < RowColumnCount; ++column) {
        if (column < fields.size())
            m_text += fields.at(column);
        m_ends.append(quint32(m_text.size()));
    }
}

int StoredRecord::answered() const
{
    int count = 0;
    for (qsizetype row = 0; row < rows.count(); ++row)
        count += rows.isAnswered(row) ? 1 : 0;
    return count;
}

} // namespace quorvin::results
