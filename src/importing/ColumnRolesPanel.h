#pragma once

#include "exchange/DelimitedColumns.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;

namespace quorvin::importing {

// Above the preview of delimited text: what each column was taken as (ColumnRoles), one
// list per column named by its header cell or its first value, whether the first row is a
// header (HeaderRow), and every decision the reader took (ColumnDecisions). A change asks
// for the file to be read again with the roles and the header as they now stand.
class ColumnRolesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ColumnRolesPanel(QWidget *parent = nullptr);

    // For a new file: the header found from the file, the columns not chosen.
    void reset();
    // Shows a layout the file was read with.
    void showLayout(const exchange::ColumnLayout &layout);

    // The roles and the header as they stand: what the file was read with, or what the
    // teacher chose.
    exchange::ColumnChoice choice() const;

    QComboBox *headerRow() const { return m_header; }
    QComboBox *roleOf(qsizetype column) const { return m_roles.value(column); }
    qsizetype columnCount() const { return m_roles.size(); }

Q_SIGNALS:
    void choiceChanged();

private:
    QComboBox *m_header = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QComboBox *> m_roles;
    QList<QLabel *> m_heads;
    QLabel *m_decisions = nullptr;
    bool m_chosen = false;  // whether the teacher changed a column's role
    bool m_showing = false; // while the panel is filled, changes are not the teacher's
};

} // namespace quorvin::importing
