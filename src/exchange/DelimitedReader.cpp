#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"
#include "exchange/TermSeparator.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>

// Delimited text, as spreadsheets and flash-card programs write it: one row per question, its
// fields separated by a tab, a semicolon or a comma: by default the question, the answer, then
// any wrong answers; a header row and a key column change that (DelimitedColumns.h). A field may be
// quoted ("..."), with "" for a quote inside and line breaks allowed. Lines at the top of the form
// "#key:value" set the separator, whether the text is HTML, the deck's name and which columns hold
// tags, decks, note types or ids; any other line that begins with "#" is a comment. Flash cards
// whose term and definition a chosen separator parts (" - ", "::") are read as two columns when
// no tab, comma or semicolon explains the lines (TermSeparator.h).
namespace quorvin::exchange {

namespace {

struct Row
{
    QStringList fields;
    qsizetype line = 0;
    bool unclosedQuote = false;
};

class RowSplitter
{
public:
    RowSplitter(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    qsizetype nextLine() const { return m_line; }
    void setSeparator(QChar separator) { m_separator = separator; }

    // The text of the next line as it stands, without reading it.
    QStringView peekLine() const
    {
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        return m_text.sliced(m_at, end - m_at);
    }

    qsizetype position() const { return m_at; }
    void skipToEnd() { m_at = m_text.size(); }

    void skipLine()
    {
        m_at += peekLine().size();
        skipLineEnd();
    }

    // The next row. A quoted field may run over lines; one whose quote is never closed makes
    // this row a left-out row of its first line only, and reading goes on at the next line. A
    // closing quote followed by more text ("Hello" she said) quoted nothing: the field is
    // read as written, quotes and all, up to the separator.
    Row next()
    {
        Row row;
        row.line = m_line;
        const qsizetype rowStart = m_at;
        QString field;
        bool any = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == u'"' && field.isEmpty() && !any) {
                const qsizetype fieldStart = m_at;
                const qsizetype fieldLine = m_line;
                if (!readQuoted(field)) {
                    m_at = rowStart;
                    m_line = row.line;
                    skipLine();
                    row.fields.clear();
                    row.unclosedQuote = true;
                    return row;
                }
                any = true;
                if (m_at < m_text.size() && m_text[m_at] != m_separator && m_text[m_at] != u'\n' &&
                    m_text[m_at] != u'\r') {
                    m_at = fieldStart;
                    m_line = fieldLine;
                    field.clear();
                    while (m_at < m_text.size() && m_text[m_at] != m_separator &&
                           m_text[m_at] != u'\n' && m_text[m_at] != u'\r')
                        field += m_text[m_at++];
                }
                continue;
            }
            if (c == m_separator) {
                push(row, field);
                any = false;
                ++m_at;
                continue;
            }
            if (c == u'\n' || c == u'\r') {
                skipLineEnd();
                break;
            }
            field += c;
            any = true;
            ++m_at;
        }
        push(row, field);
        return row;
    }

private:
    // Reads a quoted field from its opening quote to the lone closing quote ("" is one
    // quote). False when the text ends before the closing quote.
    bool readQuoted(QString &field)
    {
        ++m_at;
        while (m_at < m_text.size()) {
            const QChar q = m_text[m_at];
            if (q == u'"') {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == u'"') {
                    field += u'"';
                    m_at += 2;
                    continue;
                }
                ++m_at;
                return true;
            }
            if (q == u'\n' ||
                (q == u'\r' && !(m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n')))
                ++m_line;
            field += q;
            ++m_at;
        }
        return false;
    }

    void push(Row &row, QString &field)
    {
        if (row.fields.size() < ImportLimits::MaxFields)
            row.fields << field;
        field.clear();
    }

    void skipLineEnd()
    {
        if (m_at < m_text.size() && m_text[m_at] == u'\r')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == u'\n')
            ++m_at;
        ++m_line;
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    qsizetype m_line = 1;
};

QChar separatorNamed(QStringView value)
{
    const QStringView v = value.trimmed();
    static const std::pair<const char16_t *, char16_t> names[] = {
        {u"comma", u','}, {u"semicolon", u';'}, {u"tab", u'\t'},
        {u"space", u' '}, {u"pipe", u'|'},      {u"colon", u':'}};
    for (const auto &[name, separator] : names) {
        if (v.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return separator;
    }
    if (value.size() == 1)
        return value[0];
    if (v.size() == 1)
        return v[0];
    return QChar();
}

// A card's term and definition, the text on either side of the first separator.
QStringList cardFields(QStringView line, QStringView separator, Markup markup)
{
    const qsizetype at = line.indexOf(separator);
    return {testText(line.first(at), markup), testText(line.sliced(at + separator.size()), markup)};
}

// The separator of the first row: a tab if it has one, else a semicolon, else a comma.
QChar guessedSeparator(QStringView line)
{
    for (const QChar candidate : {u'\t', u';', u','}) {
        if (line.contains(candidate))
            return candidate;
    }
    return u'\t';
}

QString joined(const QStringList &parts)
{
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            filled << part;
    }
    return filled.join(u' ');
}

// One row as a question: with a key column, the choice it names is the answer and the other
// choices are wrong answers; without one, the first answer or choice column is the answer.
void addRow(QuestionCollector &collector, const Row &row, const QList<ColumnRole> &roles)
{
    QStringList questions, stationary, answers, wrong;
    QString key;
    bool keyed = false;
    for (qsizetype column = 0; column < roles.size(); ++column) {
        const QString value = row.fields.value(column);
        switch (roles.at(column)) {
        case ColumnRole::Question:
            questions << value;
            break;
        case ColumnRole::Stationary:
            stationary << value;
            break;
        case ColumnRole::Answer:
        case ColumnRole::Choice:
            answers << value;
            break;
        case ColumnRole::Wrong:
            wrong << value;
            break;
        case ColumnRole::Key:
            key = value;
            keyed = true;
            break;
        case ColumnRole::Ignore:
            break;
        }
    }
    QString answer;
    if (keyed) {
        const qsizetype choice = keyedChoice(key, answers.size());
        if (key.isEmpty()) {
            collector.leaveOut(row.line,
                               ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                            "no key: the key column is empty")));
            return;
        }
        if (choice < 0) {
            collector.leaveOut(row.line,
                               ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                            "the key '%1' names no answer column"))
                                   .arg(key.left(20)));
            return;
        }
        answer = answers.takeAt(choice);
    } else if (!answers.isEmpty()) {
        answer = answers.takeFirst();
    }
    const QString lead = joined(stationary);
    collector.add(row.line, {lead.isEmpty() ? QString() : lead + u' ', joined(questions), answer,
                             answers + wrong});
}

} // namespace

ImportedTest readDelimited(QStringView text, const ColumnChoice &columns)
{
    ImportedTest test;
    test.format = formatName(FormatId::Delimited);
    QuestionCollector collector(test);
    Markup markup = Markup::Plain;
    QChar separator;
    QSet<qsizetype> specialColumns; // 0-based columns of tags, decks, note types, ids

    RowSplitter rows(text, u'\t');
    // The header lines at the top of the file; an old-style "tags:" line may come first.
    if (rows.peekLine().startsWith(u"tags:"))
        rows.skipLine();
    while (!rows.atEnd() && rows.peekLine().startsWith(u'#')) {
        const QStringView line = rows.peekLine();
        const qsizetype colon = line.indexOf(u':');
        if (colon > 1) {
            const QString key = line.sliced(1, colon - 1).trimmed().toString().toLower();
            const QStringView value = line.sliced(colon + 1);
            if (key == u"separator") {
                separator = separatorNamed(value);
            } else if (key == u"html") {
                markup = value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0 ? Markup::Html
                                                                                    : Markup::Plain;
            } else if (key == u"deck") {
                test.title = testText(value, Markup::Plain);
            } else if (key.endsWith(u" column")) {
                bool ok = false;
                const qsizetype column = value.trimmed().toLongLong(&ok);
                if (ok && column >= 1 && column <= ImportLimits::MaxFields)
                    specialColumns.insert(column - 1);
            }
        }
        rows.skipLine();
    }

    // Every row first: the header and the key column are found from all of them.
    QList<Row> read;
    QString termNote;
    const QStringView rest = text.sliced(rows.position());
    if (const auto cards = oneLineCards(rest, separator.isNull())) {
        const qsizetype line = rows.nextLine();
        if (cards->rows != u";")
            termNote = QStringLiteral("The cards are parted by '%1', each term from its "
                                      "definition by '%2'.")
                           .arg(cards->rows, cards->term);
        for (const QStringView piece : rest.trimmed().split(cards->rows)) {
            if (!piece.trimmed().isEmpty())
                read << Row{cardFields(piece, cards->term, markup), line};
        }
        rows.skipToEnd();
    } else if (const QString cards =
                   separator.isNull() ? termSeparator(cardLines(rest)) : QString();
               !cards.isEmpty()) {
        // Each line a card, its term and definition parted by a separator the teacher chose.
        termNote =
            QStringLiteral("Each line is a term and its definition, parted by '%1'.").arg(cards);
        LineCursor cursor(rest);
        while (!cursor.atEnd()) {
            const TextLine line = cursor.next();
            if (!line.text.trimmed().isEmpty() && !line.text.startsWith(u'#'))
                read << Row{cardFields(line.text, cards, markup),
                            rows.nextLine() + line.number - 1};
        }
        rows.skipToEnd();
    }
    while (!rows.atEnd()) {
        if (separator.isNull()) {
            const QStringView first = rows.peekLine();
            if (first.trimmed().isEmpty() || first.startsWith(u'#')) {
                rows.skipLine();
                continue;
            }
            separator = guessedSeparator(first);
        }
        rows.setSeparator(separator);
        if (rows.peekLine().startsWith(u'#')) { // a comment
            rows.skipLine();
            continue;
        }
        Row row = rows.next();
        QStringList fields;
        bool blank = true;
        for (qsizetype i = 0; i < row.fields.size(); ++i) {
            if (specialColumns.contains(i))
                continue;
            fields << testText(row.fields.at(i), markup);
            blank = blank && fields.last().isEmpty();
        }
        if (blank && !row.unclosedQuote)
            continue; // an empty line
        row.fields = fields;
        read << row;
    }

    QList<QStringList> table;
    table.reserve(read.size());
    for (const Row &row : std::as_const(read)) {
        if (!row.unclosedQuote)
            table << row.fields;
    }
    const ColumnLayout layout = columnLayout(table, columns);
    test.columns = layout;
    for (const ImportText &decision : layout.decisions)
        test.notes << decision.english();
    if (!termNote.isEmpty())
        test.notes.prepend(termNote);
    if (!layout.error.isEmpty()) {
        test.fail(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                               "The columns cannot be read so: %1."))
                      .arg(layout.error));
        return test;
    }
    bool headerPassed = !layout.header;
    for (const Row &row : std::as_const(read)) {
        if (collector.full())
            break;
        if (row.unclosedQuote) {
            collector.leaveOut(row.line, ImportText(QT_TRANSLATE_NOOP(
                                             "quorvin::exchange::Import",
                                             "a quoted field without its closing quote")));
            continue;
        }
        if (!headerPassed) {
            headerPassed = true;
            continue;
        }
        addRow(collector, row, layout.roles);
    }
    return test;
}

} // namespace quorvin::exchange
