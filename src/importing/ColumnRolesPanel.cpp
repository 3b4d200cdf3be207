/*
 * Lets the user correct how the columns of a delimited file were taken. showLayout() fills one
 * label and one list per column from the layout a file was read with; a change in a list or in the
 * header box emits choiceChanged(), and the receiver fetches the new state with choice(). Filling
 * the lists moves their indexes too, so m_showing marks the panel's own changes and keeps them
 * from asking for another reading. m_chosen records that a role was changed by hand, and reset()
 * drops it before another file is shown.
 */
#include "importing/ColumnRolesPanel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

namespace quorvin::importing {

namespace {

// The words a person reads for each role, in the order of exchange::columnRoleNames().
QStringList roleTitles()
{
    // The position in this list is the role's number: showLayout() stores it as item data and
    // selects a role by int(role), so a new role needs its title at the matching place.
    return {ColumnRolesPanel::tr("Question"), ColumnRolesPanel::tr("Lead-in (stationary)"),
            ColumnRolesPanel::tr("Answer"),   ColumnRolesPanel::tr("Wrong answer"),
            ColumnRolesPanel::tr("Choice"),   ColumnRolesPanel::tr("Key (number or letter)"),
            ColumnRolesPanel::tr("Ignore")};
}

} // namespace

ColumnRolesPanel::ColumnRolesPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ColumnRolesPanel"));
    setAccessibleName(tr("Columns of the file"));

    m_header = new QComboBox(this);
    m_header->setObjectName(QStringLiteral("HeaderRow"));
    m_header->setAccessibleName(tr("Whether the first row names the columns"));
    m_header->addItem(tr("Found from the file"), int(exchange::HeaderRow::Auto));
    m_header->addItem(tr("Yes, not imported"), int(exchange::HeaderRow::Yes));
    m_header->addItem(tr("No, a question"), int(exchange::HeaderRow::No));
    auto *headerLabel = new QLabel(tr("First row is a &header:"), this);
    headerLabel->setObjectName(QStringLiteral("HeaderRowLabel"));
    headerLabel->setBuddy(m_header);

    // Made without a parent, as setWidget() below hands it to the scroll area. The labels and
    // lists of the columns become its children later, through m_grid->parentWidget().
    auto *columns = new QWidget;
    columns->setObjectName(QStringLiteral("ColumnRoles"));
    columns->setAccessibleName(tr("What each column holds"));
    m_grid = new QGridLayout(columns);
    m_grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ColumnRolesScroll"));
    scroll->setAccessibleName(tr("Columns of the file"));
    scroll->setWidget(columns);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_decisions = new QLabel(this);
    m_decisions->setObjectName(QStringLiteral("ColumnDecisions"));
    m_decisions->setAccessibleName(tr("How the columns were taken"));
    m_decisions->setWordWrap(true);
    m_decisions->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *headerRow = new QHBoxLayout;
    headerRow->addWidget(headerLabel);
    headerRow->addWidget(m_header);
    headerRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headerRow);
    layout->addWidget(scroll);
    layout->addWidget(m_decisions);

    // Connected after the entries are added, since the first addItem() already moves the index. A
    // header change leaves m_chosen alone, so it does not by itself turn the shown roles into
    // chosen ones.
    connect(m_header, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            Q_EMIT choiceChanged();
    });
}

void ColumnRolesPanel::showLayout(const exchange::ColumnLayout &layout)
{
    // Each setCurrentIndex() below may emit currentIndexChanged; without this flag the panel would
    // ask for a new reading while it shows the last one.
    m_showing = true;
    const QStringList titles = roleTitles();
    // One label and one list per column, made once for each column the file has.
    while (m_roles.size() < layout.roles.size()) {
        const qsizetype column = m_roles.size();
        auto *head = new QLabel(m_grid->parentWidget());
        head->setObjectName(QStringLiteral("ColumnHead%1").arg(column + 1));
        auto *role = new QComboBox(m_grid->parentWidget());
        role->setObjectName(QStringLiteral("ColumnRole%1").arg(column + 1));
        for (qsizetype i = 0; i < titles.size(); ++i)
            role->addItem(titles.at(i), int(i));
        head->setBuddy(role);
        m_grid->addWidget(head, 0, int(column));
        m_grid->addWidget(role, 1, int(column));
        connect(role, &QComboBox::currentIndexChanged, this, [this] {
            if (m_showing)
                return;
            // Set before the signal, because a directly connected receiver calls choice() at once
            // and would otherwise get no roles.
            m_chosen = true;
            Q_EMIT choiceChanged();
        });
        m_heads << head;
        m_roles << role;
    }
    // Lists are never removed: after a file of five columns, one of three hides the last two and
    // keeps them for later.
    for (qsizetype column = 0; column < m_roles.size(); ++column) {
        const bool used = column < layout.roles.size();
        m_heads.at(column)->setVisible(used);
        m_roles.at(column)->setVisible(used);
        if (!used)
            continue;
        const QString head =
            layout.header ? layout.heads.value(column) : layout.sample.value(column);
        // A head of 24 characters stays whole; one of 30 becomes its first 23 and an ellipsis. The
        // tool tip keeps it all.
        const QString shown = head.size() > 24 ? head.left(23) + QChar(u'…') : head;
        m_heads.at(column)->setText(layout.header ? tr("%1: %2").arg(column + 1).arg(shown)
                                                  : tr("%1 (%2)").arg(column + 1).arg(shown));
        m_heads.at(column)->setToolTip(head);
        m_roles.at(column)->setAccessibleName(tr("Column %1 (%2) holds").arg(column + 1).arg(head));
        m_roles.at(column)->setCurrentIndex(int(layout.roles.at(column)));
    }
    QStringList decisions;
    for (const exchange::ImportText &decision : layout.decisions)
        decisions << decision.translated();
    m_decisions->setText(decisions.join(u'\n'));
    m_showing = false;
}

void ColumnRolesPanel::reset()
{
    // Index 0 is HeaderRow::Auto, the first entry added. The role lists keep their old values
    // until showLayout() sets them.
    m_showing = true;
    m_header->setCurrentIndex(0);
    m_chosen = false;
    m_showing = false;
}

exchange::ColumnChoice ColumnRolesPanel::choice() const
{
    exchange::ColumnChoice choice;
    choice.header = exchange::HeaderRow(m_header->currentData().toInt());
    if (m_chosen) {
        // Once one role is chosen, the roles of all columns in use go along, in column order.
        // isHidden() tells the lists showLayout() hid, even while the panel itself is not on
        // screen, where isVisible() would be false for each list.
        for (const QComboBox *role : m_roles) {
            if (!role->isHidden())
                choice.roles << exchange::ColumnRole(role->currentData().toInt());
        }
    }
    return choice;
}

} // namespace quorvin::importing
