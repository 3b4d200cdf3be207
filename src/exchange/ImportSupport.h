#pragma once

#include "exchange/ImportedTest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamReader>

#include <memory>

// What every import reader shares: the limits that keep a hostile file's cost bounded, the
// rule that turns another program's text into text a test can hold, and the collector that
// checks each question before it is kept.
namespace quorvin::exchange {

namespace ImportLimits {
// The most bytes a file may have (16 MiB); a larger one is refused as a whole.
inline constexpr qsizetype MaxFileBytes = 16 * 1024 * 1024;
// The most questions kept, and the most left-out items listed; reading stops there.
inline constexpr qsizetype MaxQuestions = 20000;
inline constexpr qsizetype MaxLeftOut = 20000;
// The most given wrong answers kept for one question; further ones are not kept.
inline constexpr qsizetype MaxWrongAnswers = 100;
// The longest text (question, answer, wrong answer) kept, in characters.
inline constexpr qsizetype MaxTextLength = 4000;
// The deepest nesting of XML elements read; deeper files are refused as broken.
inline constexpr qsizetype MaxXmlDepth = 256;
// The most fields read from one row of delimited text; further ones are not read.
inline constexpr qsizetype MaxFields = 1000;
} // namespace ImportLimits

enum class Markup
{
    Plain, // the text is taken as written
    Html,  // tags are removed and character references decoded first
};

// The text of HTML as it reads: tags and comments removed (a line break or block tag becomes
// a blank, script and style content is dropped), character references decoded. A "<" that
// begins no tag stays as it is, and so does an unknown reference.
QString textOfHtml(QStringView html);

// The text an HTML named character reference stands for ("eacute" -> U+00E9, "NotEqualTilde"
// -> U+2242 U+0338), or a null string when HTML has no such name. Case matters.
QString namedCharacters(QStringView name);

// Text a test can hold: HTML turned into its text when markup says so, then every line break,
// tab, no-break space and other control character becomes a blank, runs of blanks become one, the
// ends are trimmed and a double quote becomes a single quote. Non-ASCII characters stay.
QString testText(QStringView raw, Markup markup);

// A question's text split into its stationary and fluid parts by a lead-in the file carries
// apart from it (written by this program's export): the lead-in as test text, with its end
// blank kept, and the rest. The whole text as the fluid part when it does not begin with
// the lead-in.
std::pair<QString, QString> splitAtLeadIn(const QString &question, QStringView leadIn);

// A text file's bytes as text: UTF-16 when the bytes begin with its byte-order mark, else
// UTF-8 when they are valid UTF-8 (with or without its mark), else Windows-1252.
QString decodeText(const QByteArray &bytes);

// The last named part of a category path ("$course$/top/Capitals" -> "Capitals"), with "top"
// and the "$...$" context names passed over; "//" stands for a "/" inside a name.
QString categoryTitle(QStringView path);

// One line of a text and its number, counted from 1.
struct TextLine
{
    QStringView text; // without its line end
    qsizetype number = 0;
};

// Hands out a text's lines in order. A line ends at CR LF, a lone CR or a lone LF; what
// follows the last line end, even nothing, is one more line.
class LineCursor
{
public:
    explicit LineCursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at > m_text.size(); }
    // The next line; only while not at the end.
    TextLine next();

private:
    QStringView m_text;
    qsizetype m_at = 0;
    qsizetype m_number = 0;
};

// Walks an XML file's elements one by one, keeping the names of the open ones. It never
// loads a DTD or an external entity, and it refuses elements nested deeper than the limit as
// broken XML. HTML's named references (&eacute; &nbsp;), which converters write into XML
// without declaring them, are read as their characters; an unknown name stays as written, and
// the walk keeps it for the reader to ask about. Character data goes to the text target, which
// each start and end of an element clears.
class XmlWalk
{
public:
    explicit XmlWalk(const QByteArray &bytes);

    // Reads on to the next start or end of an element. False at the end of the file, and once
    // the XML is found broken.
    bool next();
    // Whether the walk stands at an element's start (else at its end).
    bool atStart() const { return m_atStart; }
    // Whether it stands at the start of the file's first element.
    bool atRoot() const { return m_atRoot; }

    // The names of the open elements, from the first one down. At an element's end the path
    // still ends with it; it is taken off when the walk goes on.
    const QList<QString> &path() const { return m_path; }
    // Gives the element just started another name in the path, to tell it apart later.
    void rename(const QString &name) { m_path.last() = name; }

    QString name() const { return m_xml.name().toString(); }
    QXmlStreamAttributes attributes() const { return m_xml.attributes(); }
    qsizetype lineNumber() const { return m_xml.lineNumber(); }
    void setTextTarget(QString *target) { m_textTarget = target; }
    // The first name met since the last call that is neither declared nor one of HTML's, or
    // an empty string; the next call starts afresh.
    QString takeUnknownName();

    // Puts how the walk ended into test: broken XML leaves only the test's format and the
    // error, and a file without any element says so. Returns false for broken XML.
    bool finish(ImportedTest &test) const;

private:
    QString m_unknownName; // before m_entities, which writes into it
    std::unique_ptr<QXmlStreamEntityResolver> m_entities;
    QXmlStreamReader m_xml;
    QList<QString> m_path;
    QString *m_textTarget = nullptr;
    bool m_atStart = false;
    bool m_atRoot = false;
    bool m_rootSeen = false;
};

// Keeps each question that a test can hold, leaves out (with its line and reason) each one it
// cannot hold, and stops the reading once a limit is reached.
class QuestionCollector
{
public:
    explicit QuestionCollector(ImportedTest &test) : m_test(test) {}

    // The question's texts are already test text. Wrong answers that are empty, the same as the
    // answer or a repeat are dropped, and closed choices are kept only when a wrong answer is
    // left. Returns false once reading should stop.
    bool add(qsizetype line, const testfiles::TestQuestion &question);
    bool leaveOut(qsizetype line, const ImportText &reason);
    bool full() const { return m_full; }

private:
    void stop(qsizetype line, const ImportText &why);

    ImportedTest &m_test;
    bool m_full = false;
};

} // namespace quorvin::exchange
