#include "ui/AccessibleValue.h"

#include "ui/Announcer.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace quorvin::ui {
namespace {

const char RoleProperty[] = "quorvinAccessibleRole";

} // namespace

QString accessibleRole(const QWidget *label)
{
    const QVariant role = label->property(RoleProperty);
    return role.isValid() ? role.toString() : label->accessibleName();
}

void showAccessibleValue(QWidget *label, const QString &value)
{
    const QString role = accessibleRole(label);
    label->setProperty(RoleProperty, role);
    label->setAccessibleName(value.isEmpty() ? role : role + QStringLiteral(": ") + value);
    // Qt does not report a name given from code by itself: tell assistive technology.
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    announcer(&changed);
}

} // namespace quorvin::ui
