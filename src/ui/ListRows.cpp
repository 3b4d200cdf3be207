#include "ui/ListRows.h"

#include <QListWidget>

namespace quorvin::ui {
namespace {

// The height of one row in the list's font, measured on a row of the list itself.
int rowHeight(QListWidget *list)
{
    if (list->count() > 0)
        return list->sizeHintForRow(0);
    list->addItem(QStringLiteral("Xg"));
    const int height = list->sizeHintForRow(0);
    delete list->takeItem(0);
    return height;
}

} // namespace

void showWholeRows(QListWidget *list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    const int rows = qMax(1, (list->height() - 2 * list->frameWidth()) / rowHeight(list));
    list->setFixedHeight(rows * rowHeight(list) + 2 * list->frameWidth());
}

} // namespace quorvin::ui
