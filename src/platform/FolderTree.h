#pragma once

#include <QString>
#include <QStringList>

// The program's folder tree on drive c:, where tests are kept, made and combined, and where
// results are written. Every place that names one of these folders takes it from here.
namespace quorvin::platform::FolderTree {

inline QString driveC()
{
    return QStringLiteral("c:");
}

// The root folder of drive c:.
inline QString driveRoot()
{
    return QStringLiteral("c:\\");
}

inline QString rootFolder()
{
    return QStringLiteral("c:\\Test");
}

inline QString testsFolder()
{
    return QStringLiteral("c:\\Test\\Tests");
}

inline QString resultsFolder()
{
    return QStringLiteral("c:\\Test\\Results");
}

// New and combined tests are written here.
inline QString newTestFolder()
{
    return QStringLiteral("c:\\Test\\Tests\\NewTest");
}

// The name of the folder, beside the tests of a tests folder, that takes the results records
// of those tests.
inline QString resultsFolderName()
{
    return QStringLiteral("Results");
}

// A tests folder's results folder, followed by a backslash: "c:\Test\Tests" gives
// "c:\Test\Tests\Results\". A separator already at the end of the tests folder is not looked
// for; the doubled one is harmless.
inline QString resultsFolderOf(const QString &testsFolder)
{
    return testsFolder + QLatin1Char('\\') + resultsFolderName() + QLatin1Char('\\');
}

// The whole tree, created at start-up where missing, in this order.
inline QStringList allFolders()
{
    return {rootFolder(), testsFolder(), resultsFolder(), newTestFolder()};
}

} // namespace quorvin::platform::FolderTree
