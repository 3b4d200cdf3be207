/*
 * Keeps one table that ties each file format to its detection tests, its reader and its writer,
 * and answers lookups by walking that table. The small tests at the top work on the text's first
 * lines or on the whole text, and reach callers as function pointers in the entries. A null
 * pointer or empty member means that the format lacks that ability, so lookups check for it before
 * using an entry. The table is built once and never changed, which lets lookups hand out
 * references and pointers into it.
 */
#include "exchange/Formats.h"

#include "exchange/Readers.h"
#include "exchange/TermSeparator.h"
#include "exchange/Writers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace quorvin::exchange {

namespace {

// The lines of a text, without their line ends, at most `limit` of them.
QList<QStringView> firstLinesOf(QStringView text, qsizetype limit)
{
    // The views point into `text`, so its characters must outlive the returned list.
    QList<QStringView> lines;
    qsizetype at = 0;
    while (at < text.size() && lines.size() < limit) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines << text.sliced(at, end - at);
        // CR LF counts as one line end: in "a\r\nb" the scan stops at 1, moves to 2, and the next
        // line starts at 3. Otherwise every such end would add an empty line, which would use up
        // the limit and make giftByContent forget an open brace.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        at = end + 1;
    }
    return lines;
}

bool isAnkiHeader(QStringView line)
{
    // The colon is part of each key, so "#deck:" does not cover "#deck column:" and both need an
    // entry. A line that merely starts with # matches none.
    static const char16_t *const keys[] = {u"#separator:",       u"#html:",        u"#tags:",
                                           u"#columns:",         u"#notetype:",    u"#deck:",
                                           u"#notetype column:", u"#deck column:", u"#tags column:",
                                           u"#guid column:"};
    for (const char16_t *key : keys) {
        if (line.startsWith(QStringView(key), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Anki's header lines: the first line that is not empty is one.
bool delimitedByContent(const QList<QStringView> &lines)
{
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The first line with text decides alone; a header further down does not count.
        return isAnkiHeader(trimmed);
    }
    return false;
}

bool isAikenChoice(QStringView line)
{
    // "A. Paris" and "B) Rome" pass, "a. Paris" and "A.Paris" do not. The length is checked first
    // because three characters are then read by index.
    return line.size() >= 3 && line[0] >= u'A' && line[0] <= u'Z' &&
           (line[1] == u'.' || line[1] == u')') && line[2].isSpace();
}

// An ANSWER line just after a choice (blank lines between them aside).
bool aikenByContent(const QList<QStringView> &lines)
{
    // Starts empty, which isAikenChoice refuses by its length, so an ANSWER line at the very top
    // proves nothing.
    QStringView previous;
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(u"ANSWER:") && isAikenChoice(previous))
            return true;
        previous = trimmed;
    }
    return false;
}

// GIFT's answer braces, question names or category lines.
bool giftByContent(const QList<QStringView> &lines)
{
    // Kept from line to line, because an answer set may open on one line and close on a later one.
    bool open = false;
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u"//"))
            continue;
        if (trimmed.startsWith(u"::") || trimmed.startsWith(u"$CATEGORY:"))
            return true;
        // In "{=Paris}" the first brace sets `open` and the last returns true. In "{{c1::word}}"
        // both opening braces are skipped, `open` stays false and the closing ones count for
        // nothing. A backslash hides the character after it.
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (trimmed[i] == u'\\') {
                ++i;
            } else if (trimmed.sliced(i).startsWith(u"{{")) {
                ++i; // a flash card's cloze ("{{c1::word}}"), not GIFT's answers
            } else if (trimmed[i] == u'{') {
                open = true;
            } else if (trimmed[i] == u'}' && open) {
                return true;
            }
        }
        // A blank line separates questions, so a brace left open before it must not pair with a
        // closing one after it.
        if (trimmed.isEmpty())
            open = false;
    }
    return false;
}

// Whether the text has Aiken's ANSWER lines, though its choices are not written as Aiken
// writes them (else it would have been taken for Aiken).
bool nearlyAiken(QStringView text)
{
    for (const QStringView line : firstLinesOf(text, 2000)) {
        if (line.trimmed().startsWith(u"ANSWER:"))
            return true;
    }
    return false;
}

// Whether the text is rows of fields: its first row has a tab, a semicolon or a comma, or
// every line is a card whose term and definition a chosen separator parts, or its one line
// holds such cards.
bool looselyDelimited(QStringView text)
{
    for (const QStringView line : firstLinesOf(text, 50)) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // A comma in ordinary prose is enough here, so this test suits only text that no stricter
        // test has claimed.
        if (line.contains(u'\t') || line.contains(u';') || line.contains(u','))
            return true;
        // Only the first row that is neither blank nor a # line is examined; without a separator
        // in it, the whole text is tried as cards below.
        break;
    }
    return !termSeparator(cardLines(text)).isEmpty() || oneLineCards(text, true).has_value();
}

QList<FileFormat> makeTable()
{
    // Order matters: lookups return the first match, and listings follow it. Within an entry the
    // members must be named in the order FileFormat declares them. Members left out keep their
    // defaults, so kvtml, without a writer, is read but not exported. QT_TRANSLATE_NOOP only marks
    // a string; the translation happens when it is shown.
    return {
        {
            .id = FormatId::Gift,
            .name = "GIFT",
            .endings = {QStringLiteral("gift")},
            .namedByEnding = true,
            .readText = [](QStringView text, const ColumnChoice &) { return readGift(text); },
            .shownByContent = giftByContent,
            .contentRank = 3,
            .exportAs = ExportFormat::Gift,
            .commandName = "gift",
            .title = QT_TRANSLATE_NOOP("quorvin::exchange::ExportFormats", "GIFT (Moodle)"),
            .writtenEnding = "gift",
            .write = writeGift,
        },
        {
            .id = FormatId::Aiken,
            .name = "Aiken",
            .endings = {QStringLiteral("txt")},
            .namedByEnding = false,
            .readText = [](QStringView text, const ColumnChoice &) { return readAiken(text); },
            .shownByContent = aikenByContent,
            .contentRank = 2,
            .nearMiss = nearlyAiken,
            .nearMissReason = QT_TRANSLATE_NOOP(
                "quorvin::exchange::Import",
                "The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on "
                "a line of its own that begins with a capital letter, a full stop or a closing "
                "bracket and a blank (\"A. Paris\" or \"B) Rome\"), after the question and before "
                "its line \"ANSWER: A\"."),
            .exportAs = ExportFormat::Aiken,
            .commandName = "aiken",
            .title = QT_TRANSLATE_NOOP("quorvin::exchange::ExportFormats", "Aiken (Moodle)"),
            .writtenEnding = "txt",
            .write = writeAiken,
        },
        {
            .id = FormatId::MoodleXml,
            .name = "Moodle XML",
            .endings = {QStringLiteral("xml")},
            .namedByEnding = true,
            .xmlRoot = QStringLiteral("quiz"),
            .readXml = readMoodleXml,
            .exportAs = ExportFormat::MoodleXml,
            .commandName = "moodlexml",
            .title = QT_TRANSLATE_NOOP("quorvin::exchange::ExportFormats", "Moodle XML"),
            .writtenEnding = "xml",
            .write = writeMoodleXml,
        },
        {
            .id = FormatId::Kvtml,
            .name = "kvtml",
            .endings = {QStringLiteral("kvtml")},
            .namedByEnding = true,
            .xmlRoot = QStringLiteral("kvtml"),
            .readXml = readKvtml,
        },
        {
            .id = FormatId::Delimited,
            .name = QT_TRANSLATE_NOOP("quorvin::exchange::Import", "Delimited text"),
            .endings = {QStringLiteral("csv"), QStringLiteral("tsv")},
            .namedByEnding = true,
            .readText = readDelimited,
            .shownByContent = delimitedByContent,
            .contentRank = 1,
            .looselyShown = looselyDelimited,
            .exportAs = ExportFormat::Tsv,
            .commandName = "tsv",
            .title = QT_TRANSLATE_NOOP("quorvin::exchange::ExportFormats",
                                       "Tab-separated text (Anki, Quizlet)"),
            .writtenEnding = "tsv",
            .write = writeTsv,
        },
    };
}

} // namespace

QString FileFormat::translatedTitle() const
{
    // The context must equal the one the titles are marked with in the table, or no translation is
    // found.
    return QCoreApplication::translate("quorvin::exchange::ExportFormats", title);
}

const QList<FileFormat> &fileFormats()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid.
    static const QList<FileFormat> table = makeTable();
    return table;
}

const FileFormat &fileFormat(FormatId id)
{
    for (const FileFormat &format : fileFormats()) {
        if (format.id == id)
            return format;
    }
    // Reaching this is undefined behaviour, so every FormatId needs an entry in the table.
    Q_UNREACHABLE();
}

QString formatName(FormatId id)
{
    return QString::fromUtf8(fileFormat(id).name);
}

const FileFormat *xmlFormatWithRoot(QStringView root)
{
    for (const FileFormat &format : fileFormats()) {
        // Text formats have an empty xmlRoot, which would otherwise match an empty `root`. The
        // comparison is case-sensitive.
        if (!format.xmlRoot.isEmpty() && format.xmlRoot == root)
            return &format;
    }
    return nullptr;
}

const FileFormat *formatShownByContent(QStringView content)
{
    QList<const FileFormat *> formats;
    for (const FileFormat &format : fileFormats()) {
        if (format.shownByContent)
            formats << &format;
    }
    // The table's order is not the order of trust: GIFT stands first but has rank 3, after
    // delimited text (1) and Aiken (2). So a file that opens with "#separator:" is delimited text
    // even if a card contains "{x}". Equal ranks keep the table's order.
    std::stable_sort(formats.begin(), formats.end(), [](const FileFormat *a, const FileFormat *b) {
        return a->contentRank < b->contentRank;
    });
    const QList<QStringView> lines = firstLinesOf(content, 2000);
    for (const FileFormat *format : std::as_const(formats)) {
        if (format->shownByContent(lines))
            return format;
    }
    return nullptr;
}

const FileFormat *formatNamedBy(const QString &fileName)
{
    // Lower case matches the table's spelling, so "Test.GIFT" names GIFT. "test.txt" names
    // nothing, since Aiken's entry has namedByEnding off.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FileFormat &format : fileFormats()) {
        if (format.namedByEnding && format.endings.contains(suffix))
            return &format;
    }
    return nullptr;
}

QList<const FileFormat *> exportedFormats()
{
    QList<const FileFormat *> formats;
    for (const FileFormat &format : fileFormats()) {
        if (format.write)
            formats << &format;
    }
    return formats;
}

const FileFormat &exportedFormat(ExportFormat exported)
{
    for (const FileFormat &format : fileFormats()) {
        // An entry without exportAs holds an empty optional, which equals no ExportFormat, so it
        // is passed over.
        if (format.exportAs == exported)
            return format;
    }
    // As in fileFormat, a new ExportFormat value needs its table entry before it is looked up.
    Q_UNREACHABLE();
}

QString importFilePatterns()
{
    QStringList patterns;
    for (const FileFormat &format : fileFormats()) {
        if (!format.readText && !format.readXml)
            continue;
        // namedByEnding is not consulted, so "*.txt" is offered although that ending alone decides
        // nothing. The table gives "*.gift *.txt *.xml *.kvtml *.csv *.tsv".
        for (const QString &ending : format.endings)
            patterns << QStringLiteral("*.") + ending;
    }
    return patterns.join(u' ');
}

} // namespace quorvin::exchange
