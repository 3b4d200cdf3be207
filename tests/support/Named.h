#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvin::testing {

// Fails the running test at the caller's file and line with a message that names the control
// looked for, then stops the test program: the caller cannot go on without the control.
[[noreturn]] void failNamed(const QObject *parent, const QString &name, const char *type,
                            qsizetype found, const char *file, int line);

// The control of `parent` with that objectName and type, found the way a user's eye finds it:
// by what it is called, not through the window's generated form. A name that is missing,
// given twice, or of another type fails the test at the caller's line with a message that
// names it, and stops the test program, so the control returned is always there. (The
// caller's place comes from the compilers' __builtin_FILE and __builtin_LINE: clang 14 with
// this standard library has no std::source_location.)
template <typename T>
T *named(const QObject *parent, const QString &name, const char *file = __builtin_FILE(),
         int line = __builtin_LINE())
{
    const QList<T *> found = parent->findChildren<T *>(name);
    if (found.size() != 1)
        failNamed(parent, name, T::staticMetaObject.className(), found.size(), file, line);
    return found.first();
}

template <typename T>
T *named(const QObject *parent, const char *name, const char *file = __builtin_FILE(),
         int line = __builtin_LINE())
{
    return named<T>(parent, QString::fromLatin1(name), file, line);
}

// The objectName of the control that has the keyboard focus, "(none)" when none has it.
QString focusName();

} // namespace quorvin::testing
