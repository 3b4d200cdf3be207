#include "platform/HelpPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorvin::platform::HelpPlace {

QString installedFile(const QString &relativeToExecutable)
{
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(relativeToExecutable);
    return QFileInfo::exists(beside) ? QFileInfo(beside).canonicalFilePath() : QString();
}

QString writtenCopy(const QByteArray &page, const QString &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString target = QDir(folder).filePath(fileName);
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return target;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit())
        return {};
    return target;
}

} // namespace quorvin::platform::HelpPlace
