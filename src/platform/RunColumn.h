#pragma once

#include <QString>
#include <QStringList>

namespace quorvin::platform {

// An ordered list of texts addressed by slot from 0. Writing the slot just past the last one
// appends, writing an existing slot replaces, and reading a slot never written yields the
// empty text. Numbers are kept as their decimal text.
class RunColumn
{
public:
    QString at(qsizetype slot) const
    {
        return slot >= 0 && slot < m_values.size() ? m_values.at(slot) : QString();
    }

    void set(qsizetype slot, const QString &value)
    {
        if (slot < 0)
            return;
        while (m_values.size() < slot) // never left with a gap
            m_values.append(QString());
        if (slot == m_values.size())
            m_values.append(value);
        else
            m_values[slot] = value;
    }

    void clear() { m_values.clear(); }
    qsizetype size() const { return m_values.size(); }
    const QStringList &values() const { return m_values; }

private:
    QStringList m_values;
};

} // namespace quorvin::platform
