#include "support/Named.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace quorvin::testing {

void failNamed(const QObject *parent, const QString &name, const char *type, qsizetype found,
               const char *file, int line)
{
    const QString owner = parent->objectName().isEmpty()
                              ? QString::fromLatin1(parent->metaObject()->className())
                              : parent->objectName();
    const QString message = found == 0
                                ? QStringLiteral("%1 has no %2 named \"%3\"").arg(owner, type, name)
                                : QStringLiteral("%1 has %2 controls of type %3 named \"%4\"")
                                      .arg(owner)
                                      .arg(found)
                                      .arg(type, name);
    QTest::qFail(qPrintable(message), file, line);
    qFatal("The test cannot go on without the control named \"%s\"", qPrintable(name));
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace quorvin::testing
