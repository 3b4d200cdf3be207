#include "exchange/ImportedTest.h"

#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"
#include "exchange/TermSeparator.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace quorvin::exchange {

namespace {

enum class Kind
{
    Unknown,
    Gift,
    Aiken,
    MoodleXml,
    Kvtml,
    Delimited
};

ImportedTest failed(const ImportText &error)
{
    ImportedTest test;
    test.fail(error);
    return test;
}

// The name of the first element of an XML file, or empty when there is none.
QString rootElementOf(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return QString();
}

// The lines of a text, without their line ends, at most `limit` of them.
QList<QStringView> firstLines(QStringView text, qsizetype limit)
{
    QList<QStringView> lines;
    qsizetype at = 0;
    while (at < text.size() && lines.size() < limit) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines << text.sliced(at, end - at);
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        at = end + 1;
    }
    return lines;
}

bool isAnkiHeader(QStringView line)
{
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

bool isAikenChoice(QStringView line)
{
    return line.size() >= 3 && line[0] >= u'A' && line[0] <= u'Z' &&
           (line[1] == u'.' || line[1] == u')') && line[2].isSpace();
}

// What the text itself shows: Anki's header lines, an Aiken ANSWER line after a choice, or
// GIFT's answer braces, question names or category lines. Only the first lines are looked at.
Kind kindByContent(QStringView text)
{
    const QList<QStringView> lines = firstLines(text, 2000);
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (isAnkiHeader(trimmed))
            return Kind::Delimited;
        break;
    }
    QStringView previous;
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(u"ANSWER:") && isAikenChoice(previous))
            return Kind::Aiken;
        previous = trimmed;
    }
    bool open = false;
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u"//"))
            continue;
        if (trimmed.startsWith(u"::") || trimmed.startsWith(u"$CATEGORY:"))
            return Kind::Gift;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (trimmed[i] == u'\\') {
                ++i;
            } else if (trimmed.sliced(i).startsWith(u"{{")) {
                ++i; // a flash card's cloze ("{{c1::word}}"), not GIFT's answers
            } else if (trimmed[i] == u'{') {
                open = true;
            } else if (trimmed[i] == u'}' && open) {
                return Kind::Gift;
            }
        }
        if (trimmed.isEmpty())
            open = false;
    }
    return Kind::Unknown;
}

Kind kindByName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"gift")
        return Kind::Gift;
    if (suffix == u"xml")
        return Kind::MoodleXml;
    if (suffix == u"kvtml")
        return Kind::Kvtml;
    if (suffix == u"csv" || suffix == u"tsv")
        return Kind::Delimited;
    return Kind::Unknown;
}

// Whether the text has Aiken's ANSWER lines, though its choices are not written as Aiken
// writes them (else it would have been taken for Aiken).
bool looksLikeAiken(QStringView text)
{
    for (const QStringView line : firstLines(text, 2000)) {
        if (line.trimmed().startsWith(u"ANSWER:"))
            return true;
    }
    return false;
}

// Whether the text is rows of fields: its first row has a tab, a semicolon or a comma, or
// every line is a card whose term and definition a chosen separator parts, or its one line
// holds such cards.
bool looksDelimited(QStringView text)
{
    for (const QStringView line : firstLines(text, 50)) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.contains(u'\t') || line.contains(u';') || line.contains(u','))
            return true;
        break;
    }
    return !termSeparator(cardLines(text)).isEmpty() || oneLineCards(text, true).has_value();
}

} // namespace

ImportedTest importQuestions(const QByteArray &bytes, const QString &fileName,
                             const ColumnChoice &columns)
{
    if (bytes.size() > ImportLimits::MaxFileBytes)
        return failed(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                   "The file is larger than %1 MB."))
                          .arg(ImportLimits::MaxFileBytes / (1024 * 1024)));
    const QString text = decodeText(bytes);
    const QStringView content = QStringView(text).trimmed();
    if (content.isEmpty())
        return failed(
            ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is empty.")));
    if (content.contains(QChar(u'\0')))
        return failed(ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is not a text file.")));

    const Kind named = kindByName(fileName);
    if (content.startsWith(u'<')) {
        const QString root = rootElementOf(bytes);
        if (root == u"quiz")
            return readMoodleXml(bytes);
        if (root == u"kvtml")
            return readKvtml(bytes);
        // A text file may begin with a tag (HTML in its first field); an XML file says so.
        const bool xml = content.startsWith(u"<?xml") || content.startsWith(u"<!") ||
                         named == Kind::MoodleXml || named == Kind::Kvtml;
        if (xml && root.isEmpty())
            return failed(ImportText(
                QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is broken XML.")));
        if (xml)
            return failed(
                ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                             "The file is XML of another kind (<%1>), neither "
                                             "Moodle XML nor kvtml."))
                    .arg(testText(root, Markup::Plain).left(40)));
    }
    if (content.startsWith(u"\"BOT\"") || content.startsWith(u"BOT,"))
        return failed(ImportText(QT_TRANSLATE_NOOP(
            "quorvin::exchange::Import", "The file is a test already; it needs no import.")));

    Kind kind = kindByContent(content);
    if (kind == Kind::Unknown)
        kind = named;
    if (kind == Kind::Unknown && looksLikeAiken(content))
        return failed(ImportText(QT_TRANSLATE_NOOP(
            "quorvin::exchange::Import",
            "The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on a "
            "line of its own that begins with a capital letter, a full stop or a closing bracket "
            "and a blank (\"A. Paris\" or \"B) Rome\"), after the question and before its line "
            "\"ANSWER: A\".")));
    if (kind == Kind::Unknown && looksDelimited(content))
        kind = Kind::Delimited;
    switch (kind) {
    case Kind::Gift:
        return readGift(text);
    case Kind::Aiken:
        return readAiken(text);
    case Kind::Delimited:
        return readDelimited(text, columns);
    case Kind::MoodleXml:
    case Kind::Kvtml:
        return failed(ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                              "The file is not XML, so it is neither Moodle XML nor kvtml.")));
    case Kind::Unknown:
        break;
    }
    return failed(ImportText(
        QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                          "The file is of a kind that cannot be imported: not GIFT, Aiken, "
                          "Moodle XML, kvtml or delimited text.")));
}

std::optional<QByteArray> importFileBytes(const QString &hostPath, ImportText *error)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ImportText(
                     QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file cannot be read: %1"))
                     .arg(file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(ImportLimits::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = ImportText(
                     QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file cannot be read: %1"))
                     .arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

ImportedTest importQuestionsFromFile(const QString &hostPath, const ColumnChoice &columns)
{
    ImportText error;
    const std::optional<QByteArray> bytes = importFileBytes(hostPath, &error);
    if (!bytes)
        return failed(error);
    return importQuestions(*bytes, QFileInfo(hostPath).fileName(), columns);
}

} // namespace quorvin::exchange
