#include "platform/NameLength.h"

#include <QFile>

#include <algorithm>

namespace quorvin::platform {
namespace {

// The characters of a text, a surrogate pair counted as one.
qsizetype lastCharacterSize(const QString &text)
{
    const qsizetype size = text.size();
    if (size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate())
        return 2;
    return size > 0 ? 1 : 0;
}

} // namespace

qsizetype storedNameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

QString fittedName(const QList<NamePiece> &pieces, qsizetype limit)
{
    QList<NamePiece> fitted = pieces;
    QList<qsizetype> lengths;
    qsizetype total = 0;
    for (const NamePiece &piece : fitted) {
        lengths << storedNameLength(piece.text);
        total += lengths.last();
    }
    while (total > limit) {
        qsizetype longest = -1;
        for (qsizetype i = 0; i < fitted.size(); ++i) {
            if (fitted.at(i).shortenable && !fitted.at(i).text.isEmpty() &&
                (longest < 0 || lengths.at(i) > lengths.at(longest)))
                longest = i;
        }
        if (longest < 0)
            break; // only pieces that may not be cut are left: the name stays too long
        QString &text = fitted[longest].text;
        const qsizetype cut = lastCharacterSize(text);
        // Each character takes its own bytes, so the length goes down by the cut one's alone.
        const qsizetype cutLength = storedNameLength(text.right(cut));
        text.chop(cut);
        total -= cutLength;
        lengths[longest] -= cutLength;
    }
    QString name;
    for (const NamePiece &piece : std::as_const(fitted))
        name += piece.text;
    return name;
}

} // namespace quorvin::platform
