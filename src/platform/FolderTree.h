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

// The whole tree, created at start-up where missing, in this order.
inline QStringList allFolders()
{
    return {rootFolder(), testsFolder(), resultsFolder(), newTestFolder()};
}

} // namespace quorvin::platform::FolderTree
