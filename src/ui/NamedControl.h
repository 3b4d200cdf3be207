#pragma once

#include <QString>

namespace quorvin::ui {

// Gives a control made in code its objectName, by which tests and tools find it, and the
// accessible name that says its role; returns the control, so it can be named where it is made.
template <typename Control> Control *named(Control *control, const char *name, const QString &role)
{
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(role);
    return control;
}

} // namespace quorvin::ui
