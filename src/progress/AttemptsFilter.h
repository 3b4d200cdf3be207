#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace quorvin::progress {

// Shows the attempts of one student and of one test (either empty for all) whose texts
// hold the search text (case ignored), sorted by the values of AttemptsModel::SortRole.
class AttemptsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit AttemptsFilter(QObject *parent = nullptr);

    void setStudent(const QString &student);
    void setTest(const QString &test);
    void setSearchText(const QString &text);

    QString student() const { return m_student; }
    QString test() const { return m_test; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_student;
    QString m_test;
    QString m_search;
};

} // namespace quorvin::progress
