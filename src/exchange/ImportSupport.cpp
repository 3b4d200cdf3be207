/*
 * Turns what is read from a foreign file into questions a test can hold. Text files are decoded
 * and walked line by line, XML files element by element; testText strips a raw text of markup and
 * folds its blanks, and QuestionCollector keeps the finished question or lists it as left out.
 * HTML text and XML look up named references in the same table. Once the collector is full,
 * nothing more is recorded, and its return value tells the caller to stop.
 */
#include "exchange/ImportSupport.h"

#include "exchange/HtmlEntityTable.h"
#include "platform/FileText.h"
#include "testfiles/TestFileWriting.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace quorvin::exchange {

namespace {

// The named reference of that name (case matters), found by binary search, or nullptr.
const HtmlEntity *htmlEntityNamed(QStringView name)
{
    // Has to order names as the table is sorted, by byte, where "AMP" stands before "amp". A
    // comparison that ignored case would make the binary search miss entries.
    const auto before = [](const HtmlEntity &entity, QStringView wanted) {
        return QLatin1StringView(entity.name) < wanted;
    };
    const std::span<const HtmlEntity> table = htmlEntities();
    const auto found = std::lower_bound(table.begin(), table.end(), name, before);
    // lower_bound stops at the first name that is not smaller, which for an unknown name is a
    // neighbour or the end, so equality is still checked.
    return found != table.end() && QLatin1StringView(found->name) == name ? &*found : nullptr;
}

// Appends one code point; an invalid one (a surrogate, zero, past U+10FFFF) becomes U+FFFD.
void appendCodePoint(QString &out, char32_t codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    // Past U+FFFF a code point takes two UTF-16 units, ten bits in each: U+1F600 leaves 0xF600,
    // which gives 0xD83D and 0xDE00.
    if (codePoint >= 0x10000) {
        const char32_t c = codePoint - 0x10000;
        out += QChar(char16_t(0xD800 + (c >> 10)));
        out += QChar(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
        out += QChar(char16_t(codePoint));
    }
}

// Decodes the reference that begins at html[at] ("&"); on success appends it and returns the
// index just past it, else returns at.
qsizetype decodeReference(QStringView html, qsizetype at, QString &out)
{
    // The longest name, 31 letters, has its ";" at at + 32, just inside this limit. The limit also
    // keeps a text full of bare "&" from being searched to its end for each of them.
    const qsizetype limit = qMin(html.size(), at + 34);
    qsizetype end = at + 1;
    while (end < limit && html[end] != u';' && html[end] != u'&' && html[end] != u'<' &&
           !html[end].isSpace())
        ++end;
    if (end >= limit || html[end] != u';')
        return at;
    const QStringView body = html.sliced(at + 1, end - at - 1);
    if (body.isEmpty())
        return at;
    if (body[0] == u'#') {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        // Eight digits fit a uint in either base (at most 0xFFFFFFFF), so the conversion cannot
        // overflow. A number that is no code point still counts as a reference: "&#x110000;"
        // becomes U+FFFD.
        if (digits.isEmpty() || digits.size() > 8)
            return at;
        bool ok = false;
        const uint value = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok)
            return at;
        appendCodePoint(out, value);
        return end + 1;
    }
    const QString named = namedCharacters(body);
    if (named.isNull())
        return at;
    out += named;
    return end + 1;
}

// Serves the XML reader the HTML names it does not know. What it returns is read as XML
// again, so the five characters XML itself gives a meaning to come back as character
// references, and an unknown name as its own text. The first unknown name since the reader
// last asked is kept for it.
class HtmlEntities : public QXmlStreamEntityResolver
{
public:
    // The string stays the caller's and has to outlive the resolver, which writes into it while
    // the XML is being read.
    explicit HtmlEntities(QString *unknown) : m_unknown(unknown) {}

    QString resolveUndeclaredEntity(const QString &name) override
    {
        const HtmlEntity *entity = htmlEntityNamed(name);
        if (!entity) {
            if (m_unknown->isEmpty())
                *m_unknown = name;
            // The "&" goes back as a reference, so that the XML reader takes "foo" as the text
            // "&foo;" instead of meeting an undeclared name again.
            return QStringLiteral("&#38;") + name + u';';
        }
        QString text;
        for (const char32_t character : {entity->first, entity->second}) {
            if (character == u'&' || character == u'<' || character == u'>' || character == u'"' ||
                character == u'\'')
                text += QStringLiteral("&#%1;").arg(uint(character));
            else if (character != 0)
                appendCodePoint(text, character);
        }
        return text;
    }

private:
    QString *m_unknown;
};

// Tells a tag from a plain "<" by the next character: "<p" and "</p" begin one, while "a < b" and
// "x<5" stay text.
bool startsTag(QStringView html, qsizetype at)
{
    if (at + 1 >= html.size())
        return false;
    const QChar next = html[at + 1];
    return (next.unicode() < 128 && next.isLetter()) || next == u'/' || next == u'!' ||
           next == u'?';
}

// Tags after which the text reads as a new line or a new cell.
bool breaksText(QStringView name)
{
    static const QSet<QString> names = {
        QStringLiteral("br"),    QStringLiteral("p"),  QStringLiteral("div"),
        QStringLiteral("li"),    QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("tr"),    QStringLiteral("td"), QStringLiteral("th"),
        QStringLiteral("table"), QStringLiteral("h1"), QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"), QStringLiteral("h5"),
        QStringLiteral("h6"),    QStringLiteral("hr"), QStringLiteral("blockquote"),
        QStringLiteral("pre"),   QStringLiteral("dd"), QStringLiteral("dt"),
        QStringLiteral("img")};
    return names.contains(name.toString().toLower());
}

} // namespace

QString namedCharacters(QStringView name)
{
    const HtmlEntity *entity = htmlEntityNamed(name);
    if (!entity)
        return QString();
    QString text;
    appendCodePoint(text, entity->first);
    if (entity->second != 0)
        appendCodePoint(text, entity->second);
    return text;
}

// One pass from left to right; what a reference decodes to goes straight to the output and is not
// looked at again. So "&lt;b&gt;" comes out as the text "<b>" and is not dropped as a tag.
QString textOfHtml(QStringView html)
{
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'&') {
            const qsizetype next = decodeReference(html, i, out);
            // An unchanged index means that nothing was decoded or appended, so the "&" itself is
            // kept as text, as in "R&D".
            if (next != i) {
                i = next;
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        if (c != u'<' || !startsTag(html, i)) {
            out += c;
            ++i;
            continue;
        }
        if (html.sliced(i).startsWith(u"<!--")) {
            const qsizetype close = html.indexOf(u"-->", i + 4);
            i = close < 0 ? html.size() : close + 3;
            continue;
        }
        const qsizetype close = html.indexOf(u'>', i + 1);
        if (close < 0) { // no end: not a tag
            out += c;
            ++i;
            continue;
        }
        QStringView tag = html.sliced(i + 1, close - i - 1);
        const bool closing = tag.startsWith(u'/');
        if (closing)
            tag = tag.sliced(1);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && (tag[nameEnd].isLetterOrNumber()))
            ++nameEnd;
        const QStringView name = tag.first(nameEnd);
        i = close + 1;
        if (!closing && (name.compare(u"script", Qt::CaseInsensitive) == 0 ||
                         name.compare(u"style", Qt::CaseInsensitive) == 0)) {
            // The content of a script or style element is no text for a reader. The index is left
            // at the end tag, which the next round drops like other tags; without an end tag the
            // rest of the text is skipped.
            const QString end = QStringLiteral("</") + name.toString();
            const qsizetype endAt = html.indexOf(end, i, Qt::CaseInsensitive);
            i = endAt < 0 ? html.size() : endAt;
            continue;
        }
        // Opening and closing tags both count, so "Paris</p><p>Rome" gets two blanks, which
        // testText folds into one. Without them the words would run together; other tags, such as
        // "<b>", vanish without a gap.
        if (breaksText(name))
            out += u' ';
    }
    return out;
}

// References and tags are resolved before blanks are folded, so a blank that comes from "&nbsp;"
// or "<br>" is folded like one typed in the file.
QString testText(QStringView raw, Markup markup)
{
    QString html;
    if (markup == Markup::Html) {
        html = textOfHtml(raw);
        // The view now points into html, which is declared outside this block because the loop
        // below still reads from it.
        raw = html;
    }
    QString out;
    out.reserve(raw.size());
    bool pendingBlank = false;
    for (const QChar c : raw) {
        const char16_t u = c.unicode();
        const bool blank = u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 ||
                           u == 0x2029 || c.isSpace();
        if (blank) {
            // A blank is only remembered here and written before the next visible character.
            // Leading blanks are dropped as the output is still empty, trailing ones because
            // nothing follows: "  a \n b " becomes "a b".
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank) {
            out += u' ';
            pendingBlank = false;
        }
        out += c;
    }
    return testfiles::writtenText(out, testfiles::LineBreaks::AsTheyStand);
}

// Gives the fixed part and the changing part of a question: lead-in "Capital of " and question
// "Capital of France?" give "Capital of " and "France?". Where the lead-in does not fit, the whole
// question is the second part and the first is empty.
std::pair<QString, QString> splitAtLeadIn(const QString &question, QStringView leadIn)
{
    const QString stationary = testText(leadIn, Markup::Plain);
    if (stationary.isEmpty() || !question.startsWith(stationary))
        return {QString(), question};
    // The question has been through testText already, so the lead-in is compared in the same
    // cleaned form. For "Capital offences" the rest is "fences", which starts inside a word, and
    // the question stays whole.
    const QString fluid = question.sliced(stationary.size());
    // The lead-in ends where a word ends, not inside one.
    if (!fluid.isEmpty() && !fluid.front().isSpace())
        return {QString(), question};
    // Cleaning took the lead-in's trailing blank away, so the raw lead-in is asked whether there
    // was one. A question that is nothing but its lead-in gets an empty second part.
    return {leadIn.back().isSpace() ? stationary + u' ' : stationary, fluid.trimmed()};
}

QString decodeText(const QByteArray &bytes)
{
    // The byte order mark names the byte order and is cut off before decoding, so it does not end
    // up as the text's first character.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    return platform::FileText::decode(bytes);
}

// Takes the innermost usable name of a category path: "$course$/top/Biology/Cells" gives "Cells",
// and "Sea//Air/" gives "Sea/Air", the empty last part being passed over. Null when no name is
// found.
QString categoryTitle(QStringView path)
{
    // Split on single slashes; a doubled one belongs to the name.
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] == u'/') {
            if (i + 1 < path.size() && path[i + 1] == u'/') {
                part += u'/';
                ++i;
                continue;
            }
            parts << part;
            part.clear();
            continue;
        }
        part += path[i];
    }
    parts << part;
    // Going from the end, an empty part is skipped, but "top" or a "$...$" part ends the search,
    // so nothing that stands before it becomes the title.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        const QString name = testText(parts.at(i), Markup::Plain);
        const bool context = name.size() > 1 && name.startsWith(u'$') && name.endsWith(u'$');
        if (!name.isEmpty() && !context && name != u"top")
            return name;
        if (context || name == u"top")
            break;
    }
    return QString();
}

// Call it only while atEnd() is false: after a last line without a line break, m_at stands one
// past the text's size, and slicing from there would be out of range.
TextLine LineCursor::next()
{
    qsizetype end = m_at;
    while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
        ++end;
    const TextLine line{m_text.sliced(m_at, end - m_at), ++m_number};
    // "\r\n" counts as one break. Taken as two, it would add an empty line after each line and
    // double the line numbers.
    if (end < m_text.size() && m_text[end] == u'\r' && end + 1 < m_text.size() &&
        m_text[end + 1] == u'\n')
        ++end;
    m_at = end + 1;
    return line;
}

XmlWalk::XmlWalk(const QByteArray &bytes)
    : m_entities(std::make_unique<HtmlEntities>(&m_unknownName)), m_xml(bytes)
{
    // Without namespace processing, a prefix the file never declares is not an error.
    m_xml.setNamespaceProcessing(false);
    // The reader does not take ownership of the resolver; m_entities has to keep it alive as long
    // as m_xml is read.
    m_xml.setEntityResolver(m_entities.get());
}

// Stops at each start and each end of an element. For "<a><b/></a>" the stops are start a, start
// b, end b, end a. False means the end of the input or an error, which finish() tells apart.
bool XmlWalk::next()
{
    // The path still holds an element while the caller is at its end, so the name is removed only
    // at the following step. After a start nothing is removed, as the element is still open.
    if (!m_atStart && !m_path.isEmpty())
        m_path.removeLast(); // the element that ended at the last step
    m_atStart = false;
    m_atRoot = false;
    while (!m_xml.atEnd()) {
        const auto token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            m_atStart = true;
            m_atRoot = !m_rootSeen;
            m_rootSeen = true;
            m_path << m_xml.name().toString();
            if (m_path.size() > ImportLimits::MaxXmlDepth) {
                // Raising the error in the reader makes finish() report it like broken XML, with
                // the line it happened on.
                m_xml.raiseError(QCoreApplication::translate("quorvin::exchange::Import",
                                                             "elements are nested too deeply"));
                return false;
            }
            // A text target lasts only to the next tag. A caller who wants the text after a child
            // element as well has to set it again.
            m_textTarget = nullptr;
            return true;
        }
        if (token == QXmlStreamReader::Characters) {
            // Appended, not assigned: the reader may hand over one text in several pieces, for
            // example around a comment or a CDATA section.
            if (m_textTarget)
                *m_textTarget += m_xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            m_textTarget = nullptr;
            return true;
        }
    }
    return false;
}

QString XmlWalk::takeUnknownName()
{
    // Emptying the string matters as much as returning it: the resolver records a name only while
    // the string is empty.
    return std::exchange(m_unknownName, QString());
}

bool XmlWalk::finish(ImportedTest &test) const
{
    if (m_xml.hasError()) {
        const ImportText error =
            ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                         "The file is broken XML (line %1: %2)."))
                .arg(m_xml.lineNumber())
                .arg(m_xml.errorString());
        // The questions read before the error are thrown away, so a broken file is not imported in
        // part. Only the format's name is carried over into the fresh result.
        const QString format = test.format;
        test = ImportedTest();
        test.format = format;
        test.fail(error);
        return false;
    }
    if (!m_rootSeen)
        test.fail(ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file holds no XML element.")));
    return true;
}

// The return value says whether to go on, not whether the question was kept: a question that is
// left out still gives true. False comes only once the collector is full, and the matching loop in
// GiftReader stops on it.
bool QuestionCollector::add(qsizetype line, const testfiles::TestQuestion &question)
{
    if (m_full)
        return false;
    // Tested when one more question arrives, so a file with exactly the permitted number is read
    // to its end without a note that it was cut.
    if (m_test.questions.size() >= ImportLimits::MaxQuestions) {
        stop(line, ImportText(
                       QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                         "reading stopped here: at most %1 questions are imported"))
                       .arg(ImportLimits::MaxQuestions));
        return false;
    }
    if (question.fluid.isEmpty() && question.stationary.isEmpty())
        return leaveOut(
            line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no question text")));
    if (question.answer.isEmpty())
        return leaveOut(line,
                        ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no answer")));
    for (const QString *text : {&question.stationary, &question.fluid, &question.answer}) {
        if (text->size() > ImportLimits::MaxTextLength)
            return leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                               "a text longer than %1 characters"))
                                      .arg(ImportLimits::MaxTextLength));
        // A field that is exactly EOT would end the test file there.
        if (*text == u"EOT")
            return leaveOut(line, ImportText(QT_TRANSLATE_NOOP(
                                      "quorvin::exchange::Import",
                                      "a text that is only 'EOT', which ends a test")));
    }
    // Starts without wrong answers and with open choices; both are filled in below from what
    // passes the checks.
    ImportedQuestion kept{{question.stationary, question.fluid, question.answer, {}, false}, line};
    QStringList &wrongAnswers = kept.question.wrongAnswers;
    for (const QString &wrong : question.wrongAnswers) {
        if (wrongAnswers.size() >= ImportLimits::MaxWrongAnswers)
            break;
        // An unusable wrong answer is dropped without a note, as the question works without it.
        // One equal to the right answer would make a correct choice count as wrong, and a repeated
        // one would offer the same choice twice.
        if (wrong.isEmpty() || wrong == question.answer || wrong == u"EOT" ||
            wrong.size() > ImportLimits::MaxTextLength || wrongAnswers.contains(wrong))
            continue;
        wrongAnswers << wrong;
    }
    // Choices can be closed only if there is something to choose from, so the flag is lost when no
    // wrong answer passed.
    kept.question.closedChoices = question.closedChoices && !wrongAnswers.isEmpty();
    m_test.questions << kept;
    return true;
}

// Gives true while reading may go on, which lets add() return its result directly.
bool QuestionCollector::leaveOut(qsizetype line, const ImportText &reason)
{
    if (m_full)
        return false;
    if (m_test.leftOut.size() >= ImportLimits::MaxLeftOut) {
        stop(line,
             ImportText(QT_TRANSLATE_NOOP(
                            "quorvin::exchange::Import",
                            "reading stopped here: at most %1 questions are listed as left out"))
                 .arg(ImportLimits::MaxLeftOut));
        return false;
    }
    m_test.leftOut << LeftOutItem{line, reason.english(), reason};
    return true;
}

// Appends directly rather than through leaveOut(), which calls this when its list is at the limit
// and would call it again without end. The list can therefore hold one entry more than MaxLeftOut,
// the note on why reading stopped.
void QuestionCollector::stop(qsizetype line, const ImportText &why)
{
    m_test.leftOut << LeftOutItem{line, why.english(), why};
    m_full = true;
}

} // namespace quorvin::exchange
