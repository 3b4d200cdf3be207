#include "testfiles/TestName.h"

namespace quorvin::testfiles {

QString CleanTestName(const QString &name)
{
    static const QString leftOut = QStringLiteral("/\\:*?\"<>| ");
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (!leftOut.contains(c))
            cleaned += c;
    }
    return cleaned;
}

QString newTestPath(const QString &cleanedName)
{
    return QStringLiteral("c:\\Test\\Tests\\NewTest\\") + cleanedName + QStringLiteral(".csv");
}

} // namespace quorvin::testfiles
