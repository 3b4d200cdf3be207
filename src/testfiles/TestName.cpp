#include "testfiles/TestName.h"

#include "platform/FolderTree.h"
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
    return platform::FolderTree::newTestFolder() + QLatin1Char('\\') + cleanedName +
           QStringLiteral(".csv");
}

} // namespace quorvin::testfiles
