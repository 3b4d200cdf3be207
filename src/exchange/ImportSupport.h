#pragma once

#include "exchange/ImportedTest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// Text a test can hold: HTML turned into its text when markup says so, then every line break,
// tab, no-break space and other control character becomes a blank, runs of blanks become one, the
// ends are trimmed and a double quote becomes a single quote. Non-ASCII characters stay.
QString testText(QStringView raw, Markup markup);

// A text file's bytes as text: UTF-16 when the bytes begin with its byte-order mark, else
// UTF-8 when they are valid UTF-8 (with or without its mark), else Windows-1252.
QString decodeText(const QByteArray &bytes);

// The last named part of a category path ("$course$/top/Capitals" -> "Capitals"), with "top"
// and the "$...$" context names passed over; "//" stands for a "/" inside a name.
QString categoryTitle(QStringView path);

// Keeps each question that a test can hold, leaves out (with its line and reason) each one it
// cannot hold, and stops the reading once a limit is reached.
class QuestionCollector
{
public:
    explicit QuestionCollector(ImportedTest &test) : m_test(test) {}

    // Texts are already test text. Wrong answers that are empty, the same as the answer or a
    // repeat are dropped. Returns false once reading should stop.
    bool add(qsizetype line, const QString &stationary, const QString &fluid, const QString &answer,
             const QStringList &wrongAnswers);
    bool leaveOut(qsizetype line, const QString &reason);
    bool full() const { return m_full; }

private:
    void stop(qsizetype line, const QString &why);

    ImportedTest &m_test;
    bool m_full = false;
};

} // namespace quorvin::exchange
