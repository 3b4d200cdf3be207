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
    std::optional<Drive> best;
    for (const Drive &drive : Drives::all()) {
        const QString root = QDir::cleanPath(drive.hostRoot);
        const bool holds =
            absolute == root ||
            absolute.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && (!best || root.size() > QDir::cleanPath(best->hostRoot).size()))
            best = drive;
    }
    if (!best)
        return {};
    const QString root = QDir::cleanPath(best->hostRoot);
    QString rest = absolute.mid(root.size());
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    DrivePath path;
    path.letter = best->letter;
    if (!rest.isEmpty())
        path.names = rest.split(QLatin1Char('/'));
    return Drives::format(path);
}

} // namespace quorvin::platform
