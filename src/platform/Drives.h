#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::platform {

// One drive as the program sees it: a letter and the host folder it stands for.
struct Drive
{
    QChar letter;     // lower case: 'c', 'd', ..., 'z'
    QString hostRoot; // host folder of the drive's root, without a trailing separator except "/"
    QString label;    // volume name shown in the drive text; empty for the program's drive
};

// A drive path split into its drive and its folder names below the root.
struct DrivePath
{
    QChar letter;
    QStringList names; // "c:\Test\Tests" -> {"Test", "Tests"}; the root has none
};

// The program speaks drive paths ("c:\Test\Tests"); this maps them to the host's folders.
// "c:" is $QUORVIN_DRIVE_C (or the home folder), mounted removable volumes follow from "d:",
// and "z:" is the file-system root. On Windows the mapping is the identity.
class Drives
{
public:
    static QList<Drive> all();
    static std::optional<Drive> find(QChar letter);

    // "c:" for the program's drive, "d: [LABEL]" for the others.
    static QString driveText(const Drive &drive);

    // Parses a drive path. A bare drive ("c:", "d: [LABEL]") or a relative path ("c:Test")
    // starts from that drive's current folder. "." and ".." are resolved without ever
    // climbing above the drive's root. Doubled separators collapse.
    static std::optional<DrivePath> parse(const QString &drivePath);

    static QString format(const DrivePath &path);    // "c:\Test\Tests", root "c:\"
    static QString hostPath(const DrivePath &path);  // the host file-system path
    static QString toHost(const QString &drivePath); // empty when the path names no drive

    // The drive's current folder, as a drive path; its root until changed.
    static QString currentFolder(QChar letter);
    static void setCurrentFolder(QChar letter, const QString &drivePath);
    static void resetCurrentFolders();

    // A name the program may give a file or folder it creates: no character that Windows
    // forbids (\ / : * ? " < > | or a control character), not empty, not "." or "..".
    static bool isAllowedName(const QString &name);

    // True when every folder name of the written path is plain: no "." or ".." that could
    // climb out of the folder the path was built from.
    static bool hasOnlyPlainNames(const QString &drivePath);
};

} // namespace quorvin::platform
