#pragma once

#include <QList>
#include <QString>

namespace quorvin::platform {

// The longest one file or folder name may be, in the units the file system stores: 255
// bytes on Linux and the usual file systems, 255 UTF-16 units on Windows.
inline constexpr qsizetype MaxNameLength = 255;

// How long a name is where the file system stores it: its bytes in the file-name encoding
// (UTF-8), or its UTF-16 units on Windows.
qsizetype storedNameLength(const QString &name);

// One piece of a file name the program makes. Only pieces marked shortenable (a student's
// name, a test's name) may lose characters; the others (score, stamp, ending) never do.
struct NamePiece
{
    QString text;
    bool shortenable = false;
};

// The pieces joined, cut to fit the file system's limit on one name: while the name is too
// long, the longest shortenable piece loses its last character (never half of one). A name
// that fits is left as it is.
QString fittedName(const QList<NamePiece> &pieces, qsizetype limit = MaxNameLength);

} // namespace quorvin::platform
