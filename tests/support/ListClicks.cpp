#include "support/ListClicks.h"

#include <QListWidget>
#include <QTest>

namespace quorvin::testing {

bool clickEntry(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    return true;
}

} // namespace quorvin::testing
