#include "exchange/TermSeparator.h"

#include "exchange/ImportSupport.h"

#include <algorithm>
#include <utility>

namespace quorvin::exchange {

namespace {

// A character a separator may be made of.
bool isMark(QChar c)
{
    return !c.isLetterOrNumber() && !c.isSpace() &&
           !QStringView(u".,;?!\"'()[]{}\u00bf\u00a1").contains(c);
}

// Whether `separator` stands exactly once on the line, with text on both sides of it.
bool partsLine(QStringView line, QStringView separator)
{
    const qsizetype at = line.indexOf(separator);
    if (at < 0 || line.indexOf(separator, at + 1) >= 0)
        return false;
    return !line.first(at).trimmed().isEmpty() &&
           !line.sliced(at + separator.size()).trimmed().isEmpty();
}

// The runs of marks in a line, as (start, end) positions, in line order.
QList<std::pair<qsizetype, qsizetype>> markRuns(QStringView line)
{
    QList<std::pair<qsizetype, qsizetype>> runs;
    qsizetype i = 0;
    while (i < line.size()) {
        if (!isMark(line[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && isMark(line[i]))
            ++i;
        runs.append({start, i});
    }
    return runs;
}

// The separators the first line could have: each run of marks with the blanks around it, then
// the run alone.
QList<QStringView> candidates(QStringView line)
{
    QList<QStringView> found;
    for (const auto &[start, end] : markRuns(line)) {
        qsizetype before = start;
        while (before > 0 && line[before - 1] == u' ')
            --before;
        qsizetype after = end;
        while (after < line.size() && line[after] == u' ')
            ++after;
        if (before < start || after > end)
            found << line.sliced(before, after - before);
        found << line.sliced(start, end - start);
    }
    return found;
}

// The runs of marks in a line that could part its cards, each once, in the order they first
// stand: a semicolon first, then runs of the marks a chosen separator is made of.
QStringList rowSeparatorCandidates(QStringView line)
{
    QStringList found{QStringLiteral(";")};
    for (const auto &[start, end] : markRuns(line)) {
        const QString run = line.sliced(start, end - start).toString();
        if (!found.contains(run))
            found << run;
    }
    return found;
}

} // namespace

QString termSeparator(const QList<QStringView> &lines)
{
    if (lines.isEmpty())
        return QString();
    for (const QChar ordinary : {u'\t', u',', u';'}) {
        if (std::all_of(lines.cbegin(), lines.cend(),
                        [ordinary](QStringView line) { return line.contains(ordinary); }))
            return QString();
    }
    for (const QStringView candidate : candidates(lines.first())) {
        if (std::all_of(lines.cbegin(), lines.cend(),
                        [candidate](QStringView line) { return partsLine(line, candidate); }))
            return candidate.toString();
    }
    return QString();
}

QList<QStringView> cardLines(QStringView text)
{
    QList<QStringView> lines;
    LineCursor cursor(text);
    while (!cursor.atEnd()) {
        const QStringView line = cursor.next().text;
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

std::optional<OneLineCards> oneLineCards(QStringView text, bool chosenSeparator)
{
    const QStringView rest = text.trimmed();
    if (rest.contains(u'\n') || rest.contains(u'\r') || rest.startsWith(u'#'))
        return std::nullopt;
    for (const QString &rowSeparator : rowSeparatorCandidates(rest)) {
        // A chosen row separator only where the file names no separator of its own.
        if (rowSeparator != u";" && !chosenSeparator)
            break;
        QList<QStringView> pieces;
        for (const QStringView piece : rest.split(rowSeparator)) {
            if (!piece.trimmed().isEmpty())
                pieces << piece;
        }
        if (pieces.size() < 2)
            continue;
        const QChar separator = rest.contains(u'\t') ? QChar(u'\t') : QChar(u',');
        if (std::all_of(pieces.cbegin(), pieces.cend(),
                        [separator](QStringView piece) { return piece.count(separator) == 1; }))
            return OneLineCards{rowSeparator, QString(separator)};
        if (chosenSeparator) {
            if (const QString term = termSeparator(pieces); !term.isEmpty())
                return OneLineCards{rowSeparator, term};
        }
    }
    return std::nullopt;
}

} // namespace quorvin::exchange
