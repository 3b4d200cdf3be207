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

bool RecordedRows::isAnswered(qsizetype row) const
{
    if (field(row, ResultColumn).isEmpty())
        return false;
    return !isWrong(row) || !field(row, AnswerChosenColumn).isEmpty() || !isReadable(row);
}

void RecordedRows::append(const QList<QString> &fields)
{
    for (int column = 0; column < RowColumnCount; ++column) {
        if (column < fields.size())
            m_text += fields.at(column);
        m_ends.append(quint32(m_text.size()));
    }
}

void RecordedRows::appendUnreadable(const QString &number, const QString &result)
{
    m_unreadable.append(quint32(count()));
    append({number, result});
}

int StoredRecord::answered() const
{
    int count = 0;
    for (qsizetype row = 0; row < rows.count(); ++row)
        count += rows.isAnswered(row) ? 1 : 0;
    return count;
}

bool StoredRecord::holdsNoTest() const
{
    if (!testName.isEmpty())
        return false;
    for (qsizetype row = 0; row < rows.count(); ++row) {
        if (!rows.isReadable(row))
            return false;
        for (int column = ResultColumn; column < RowColumnCount; ++column) {
            if (!rows.field(row, column).isEmpty())
                return false;
        }
    }
    return true;
}

} // namespace quorvin::results
