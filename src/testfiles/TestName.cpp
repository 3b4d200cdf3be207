#include "testfiles/TestName.h"

#include "platform/FolderTree.h"
#include "platform/NameCleaning.h"
#include "platform/NameLength.h"

namespace quorvin::testfiles {

QString CleanTestName(const QString &name)
{
    return platform::cleanedName(name, platform::LeftOut::TestName);
}

QString newTestPath(const QString &cleanedName)
{
    // A name longer than the file system takes is cut in the file name only; the test's
    // header keeps it whole.
    return platform::FolderTree::newTestFolder() + QLatin1Char('\\') +
           platform::fittedName({{cleanedName, true}, {QStringLiteral(".csv")}});
}

} // namespace quorvin::testfiles
