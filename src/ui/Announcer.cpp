#include "ui/Announcer.h"

#include <QAccessible>

namespace quorvin::ui {

Announcer announcer = &QAccessible::updateAccessibility;

} // namespace quorvin::ui
