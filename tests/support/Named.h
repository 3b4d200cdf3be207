#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvin::testing {

// The control of `window` with that objectName and type, found the way a user's eye finds it:
// by what it is called, not through the window's generated form. A name that is missing,
// given twice, or of another type stops the test program with a message that names it, since
// the test cannot go on without the control.
template <typename T> T *named(const QObject *window, const char *name)
{
    const QList<T *> found = window->findChildren<T *>(QLatin1String(name));
    if (found.size() != 1)
        qFatal("%s: %d controls of the type asked for named %s", qPrintable(window->objectName()),
               int(found.size()), name);
    return found.first();
}

} // namespace quorvin::testing
