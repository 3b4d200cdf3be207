#include "testfiles/TestName.h"

#include "platform/FolderTree.h"
#include "platform/NameLength.h"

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
    // A name longer than the file system takes is cut in the file name only; the test's
    // header keeps it whole.
    return platform::FolderTree::newTestFolder() + QLatin1Char('\\') +
           platform::fittedName({{cleanedName, true}, {QStringLiteral(".csv")}});
}

} // namespace quorvin::testfiles
