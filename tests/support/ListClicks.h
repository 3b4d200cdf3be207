#pragma once

#include <QString>

class QListWidget;

namespace quorvin::testing {

// Clicks the entry of a list that shows exactly `text` the way a user does: scrolled into
// view, then a mouse click on it. False when no entry shows that text.
bool clickEntry(QListWidget *list, const QString &text);

} // namespace quorvin::testing
