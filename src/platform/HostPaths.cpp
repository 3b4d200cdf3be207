#include "platform/HostPaths.h"

#include "platform/Drives.h"

#include <QDir>
#include <QFileInfo>

namespace quorvin::platform {

QString drivePathOfHost(const QString &hostPath)
{
    if (hostPath.isEmpty())
        return {};
    const QString absolute = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    const Drive *best = nullptr;
    QString rest;
    const QList<Drive> drives = Drives::all();
    for (const Drive &drive : drives) {
        const QString root = QDir::cleanPath(drive.hostRoot);
        QString below;
        if (absolute.compare(root, Qt::CaseSensitive) == 0) {
            below.clear();
        } else {
            const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
            if (!absolute.startsWith(prefix))
                continue;
            below = absolute.mid(prefix.size());
        }
        if (!best || QDir::cleanPath(best->hostRoot).size() < root.size()) {
            best = &drive;
            rest = below;
        }
    }
    if (!best)
        return {};
    return QString(best->letter) + QStringLiteral(":\\") +
           rest.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

} // namespace quorvin::platform
