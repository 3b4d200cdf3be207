#include "results/StoredRecord.h"

#include <QCoreApplication>

namespace quorvin::results {
namespace {

constexpr const char *RowColumns[] = {
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Question #"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Result"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Stationary"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Question"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Correct Answer"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Answer Chosen"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Choice 1"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Choice 2"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Choice 3"),
    QT_TRANSLATE_NOOP("quorvin::results::StoredRecord", "Choice 4")};

} // namespace

const QStringList &rowColumnNames()
{
    static const QStringList names = [] {
        QStringList names;
        for (const char *name : RowColumns)
            names << QString::fromLatin1(name);
        return names;
    }();
    return names;
}

QStringList rowColumnTitles()
{
    QStringList titles;
    for (const char *name : RowColumns)
        titles << QCoreApplication::translate("quorvin::results::StoredRecord", name);
    return titles;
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
