#include "ui/AccessibleValue.h"

#include "ui/AccessibleNames.h"
#include "ui/Announcer.h"
#include "ui/TextBox.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace quorvin::ui {

QString accessibleRole(const QWidget *label)
{
    const QVariant role = label->property(LabelRoleProperty);
    return role.isValid() ? role.toString() : label->accessibleName();
}

void showAccessibleValue(QWidget *label, const QString &value)
{
    const QString role = accessibleRole(label);
    label->setProperty(LabelRoleProperty, role);
    const auto *shown = qobject_cast<const QLabel *>(label);
    if (shown && shown->text() == value) {
        // The name follows the label's text by itself (labelAccessibleName).
        label->setAccessibleName(QString());
    } else {
        label->setAccessibleName(
            value.isEmpty() ? role
                            : QCoreApplication::translate("quorvin::ui::AccessibleNames", "%1: %2")
                                  .arg(role, value));
    }
    // Qt does not report a name given from code by itself: tell assistive technology.
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    announcer(&changed);
}

void nameAfterBox(QWidget *control, TextBox *box)
{
    const auto follow = [control, box] {
        showAccessibleValue(control, box->text().isEmpty() ? QObject::tr("empty") : box->text());
    };
    QObject::connect(box, &TextBox::changed, control, follow);
    follow();
}

} // namespace quorvin::ui
