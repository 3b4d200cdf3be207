#include "platform/Drives.h"

#include "platform/NameCleaning.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace quorvin::platform {
namespace {

QHash<QChar, QString> &currentFolders()
{
    static QHash<QChar, QString> folders;
    return folders;
}

QString programDriveRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVIN_DRIVE_C");
    QString root = fromEnvironment.isEmpty() ? QDir::homePath() : fromEnvironment;
    root = QDir::cleanPath(QDir(root).absolutePath());
    return root;
}

QStringList removableVolumes()
{
    QStringList volumes;
    const QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        return volumes;
    for (const QString &base :
         {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user}) {
        const QDir dir(base);
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names)
            volumes << dir.filePath(name);
    }
    return volumes;
}

// Splits the part after "x:" into folder names: either separator counts, empty names vanish.
// A plain loop rather than a regular expression: this runs at start, and the first match of
// a regular expression compiles it and maps its machine code.
QStringList splitNames(const QString &rest)
{
    QStringList names;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= rest.size(); ++at) {
        if (at < rest.size() && rest.at(at) != QLatin1Char('\\') && rest.at(at) != QLatin1Char('/'))
            continue;
        if (at > start)
            names << rest.mid(start, at - start);
        start = at + 1;
    }
    return names;
}

void resolveInto(QStringList &names, const QStringList &more)
{
    for (const QString &name : more) {
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            if (!names.isEmpty())
                names.removeLast();
            continue;
        }
        names << name;
    }
}

} // namespace

QList<Drive> Drives::all()
{
    QList<Drive> drives;
#ifdef Q_OS_WIN
    for (const QFileInfo &root : QDir::drives()) {
        const QChar letter = root.absolutePath().at(0).toLower();
        drives.append({letter, root.absolutePath(), {}});
    }
#else
    drives.append({QLatin1Char('c'), programDriveRoot(), {}});
    char letter = 'd';
    for (const QString &volume : removableVolumes()) {
        if (letter > 'y')
            break;
        drives.append({QLatin1Char(letter), volume, QFileInfo(volume).fileName()});
        ++letter;
    }
    drives.append({QLatin1Char('z'), QStringLiteral("/"), QStringLiteral("/")});
#endif
    return drives;
}

std::optional<Drive> Drives::find(QChar letter)
{
    const QChar wanted = letter.toLower();
    if (wanted == QLatin1Char('c'))
        return Drive{QLatin1Char('c'), programDriveRoot(), {}};
    for (const Drive &drive : all()) {
        if (drive.letter == wanted)
            return drive;
    }
    return std::nullopt;
}

QString Drives::driveText(const Drive &drive)
{
    QString text = QString(drive.letter) + QLatin1Char(':');
    if (!drive.label.isEmpty())
        text += QStringLiteral(" [") + drive.label + QLatin1Char(']');
    return text;
}

std::optional<DrivePath> Drives::parse(const QString &drivePath)
{
    if (drivePath.size() < 2 || drivePath.at(1) != QLatin1Char(':') || !drivePath.at(0).isLetter())
        return std::nullopt;
    const QChar letter = drivePath.at(0).toLower();
    if (!find(letter))
        return std::nullopt;

    QString rest = drivePath.mid(2);
    DrivePath path{letter, {}};
    const bool absolute = rest.startsWith(QLatin1Char('\\')) || rest.startsWith(QLatin1Char('/'));
    if (!absolute) {
        // A bare drive may carry its volume name ("d: [USB]"); that is no folder.
        if (rest.startsWith(QLatin1Char(' ')))
            rest.clear();
        resolveInto(path.names, splitNames(currentFolder(letter).mid(2)));
    }
    resolveInto(path.names, splitNames(rest));
    return path;
}

QString Drives::format(const DrivePath &path)
{
    QString text = QString(path.letter) + QStringLiteral(":\\");
    text += path.names.join(QLatin1Char('\\'));
    return text;
}

QString Drives::hostPath(const DrivePath &path)
{
    const auto drive = find(path.letter);
    if (!drive)
        return {};
    QString host = drive->hostRoot;
    for (const QString &name : path.names) {
        if (!host.endsWith(QLatin1Char('/')))
            host += QLatin1Char('/');
        host += name;
    }
    return host;
}

QString Drives::toHost(const QString &drivePath)
{
    const auto path = parse(drivePath);
    return path ? hostPath(*path) : QString();
}

QString Drives::currentFolder(QChar letter)
{
    const QChar key = letter.toLower();
    const QString folder = currentFolders().value(key);
    return folder.isEmpty() ? QString(key) + QStringLiteral(":\\") : folder;
}

void Drives::setCurrentFolder(QChar letter, const QString &drivePath)
{
    currentFolders().insert(letter.toLower(), drivePath);
}

void Drives::resetCurrentFolders()
{
    currentFolders().clear();
}

bool Drives::isAllowedName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (LeftOut::FileNamePiece.contains(c))
            return false;
    }
    return true;
}

bool Drives::hasOnlyPlainNames(const QString &drivePath)
{
    const QStringList names = splitNames(drivePath.mid(2));
    for (const QString &name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace quorvin::platform
