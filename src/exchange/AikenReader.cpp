/*
 * Turns Aiken text into an imported test in a single pass, with a small state machine that takes
 * one trimmed line at a time. A question's text and choices are gathered until its ANSWER line,
 * when finish sorts the choices into the right answer and the wrong ones and hands the question to
 * the collector. A question that breaks the format is reported to the same collector with the line
 * it began on, and reading goes on after it.
 */
#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"

#include <QList>

// An Aiken file: each question is its text, its choices, each on a line of its own beginning
// with a capital letter and "." or ")" and a blank ("A. Paris", "B) Rome"), and the line
// "ANSWER: " with the right choice's letter. Questions are separated by blank lines. A
// question without its ANSWER line is left out alone: the next line that is no choice begins
// the next question.
namespace quorvin::exchange {

namespace {

// The choice's letter index (0 for A) when the line is a choice, else -1.
int choiceLetter(QStringView line)
{
    // The length is tested before the three characters are looked at. The blank in third place
    // keeps text such as "A.M. trains" from being read as a choice; a trimmed "B." with nothing
    // after it is too short to be one.
    if (line.size() < 3)
        return -1;
    const char16_t letter = line[0].unicode();
    if (letter < u'A' || letter > u'Z' || (line[1] != u'.' && line[1] != u')') ||
        !line[2].isSpace())
        return -1;
    return letter - u'A';
}

bool isAnswerLine(QStringView line)
{
    return line.startsWith(u"ANSWER:");
}

class AikenReader
{
public:
    explicit AikenReader(ImportedTest &test) : m_collector(test) {}

    void read(QStringView text);

private:
    // Between has no question open, Question has text but no choice yet, Choices has at least one
    // choice, and Skipping passes over the rest of a question already reported.
    enum class State
    {
        Between,
        Question,
        Choices,
        Skipping
    };

    void startQuestion(QStringView line, qsizetype number);
    void finish(QStringView answerLine);
    void fail(const ImportText &reason);

    QuestionCollector m_collector;
    State m_state = State::Between;
    qsizetype m_line = 0;
    QString m_question;
    QList<std::pair<int, QString>> m_choices;
};

void AikenReader::startQuestion(QStringView line, qsizetype number)
{
    m_state = State::Question;
    m_line = number;
    m_question = line.toString();
    m_choices.clear();
}

void AikenReader::fail(const ImportText &reason)
{
    // Skipping keeps the remaining lines of the faulty question from being reported one by one. A
    // caller whose current line already ends the question sets Between afterwards, or the next
    // question would be skipped as well.
    m_collector.leaveOut(m_line, reason);
    m_state = State::Skipping;
}

void AikenReader::finish(QStringView answerLine)
{
    const QStringView given = answerLine.sliced(7).trimmed();
    // The state is reset before the checks, so every early return leaves the reader ready for the
    // next question.
    m_state = State::Between;
    if (given.size() != 1) {
        // "A, C" is reported as several answers, an empty rest or "12" as naming no choice. The
        // size is tested first, as an empty rest has no first character.
        const bool several =
            given.size() > 1 && given[0].isLetter() &&
            (given.size() == 2 || given[1] == u',' || given[1].isSpace() || given[1].isLetter());
        m_collector.leaveOut(
            m_line, several ? ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                           "several right answers"))
                            : ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                           "the ANSWER line names no choice")));
        return;
    }
    // A small letter counts too: "b" gives 1, the index of B. A digit such as "1" gives -16, which
    // no choice has, so it ends as not found.
    const int letter = given[0].toUpper().unicode() - u'A';
    QString answer;
    bool found = false;
    QStringList wrong;
    for (const auto &[choice, text] : std::as_const(m_choices)) {
        if (choice == letter) {
            answer = text;
            found = true;
        } else {
            wrong << text;
        }
    }
    if (!found) {
        m_collector.leaveOut(m_line,
                             ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                          "the ANSWER line names no choice")));
        return;
    }
    if (m_choices.size() < 2) {
        m_collector.leaveOut(m_line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                  "fewer than two choices")));
        return;
    }
    m_collector.add(m_line, {QString(), testText(m_question, Markup::Plain), answer, wrong});
}

void AikenReader::read(QStringView text)
{
    LineCursor lines(text);
    while (!lines.atEnd() && !m_collector.full()) {
        const auto [raw, lineNumber] = lines.next();
        const QStringView line = raw.trimmed();

        switch (m_state) {
        case State::Skipping:
            // After a faulty question, the next one begins after a blank line or its
            // ANSWER line.
            if (line.isEmpty() || isAnswerLine(line))
                m_state = State::Between;
            break;
        case State::Between:
            if (line.isEmpty())
                break;
            if (choiceLetter(line) >= 0 || isAnswerLine(line)) {
                m_line = lineNumber;
                fail(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                  "a choice or ANSWER line without its question")));
                // An ANSWER line ends the stray block itself. After a stray choice the state stays
                // Skipping, so the choices below it give no further reports.
                if (isAnswerLine(line))
                    m_state = State::Between;
                break;
            }
            startQuestion(line, lineNumber);
            break;
        case State::Question:
            if (line.isEmpty()) {
                fail(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no choices")));
                m_state = State::Between;
            } else if (isAnswerLine(line)) {
                fail(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no choices")));
                m_state = State::Between;
            } else if (const int letter = choiceLetter(line); letter >= 0) {
                m_choices.append({letter, testText(line.sliced(3), Markup::Plain)});
                m_state = State::Choices;
            } else {
                // The question's text runs on over several lines.
                m_question += u' ';
                m_question += line;
            }
            break;
        case State::Choices:
            if (line.isEmpty())
                break;
            if (isAnswerLine(line)) {
                finish(line);
            } else if (choiceLetter(line) < 0) {
                // The ANSWER line is missing: that question is left out, and this line
                // begins the next one.
                m_collector.leaveOut(m_line, ImportText(QT_TRANSLATE_NOOP(
                                                 "quorvin::exchange::Import", "no ANSWER line")));
                startQuestion(line, lineNumber);
            } else if (const int letter = choiceLetter(line); letter >= 0) {
                // With a repeated letter the ANSWER line could mean either choice. The break
                // leaves only this loop, so the state is tested again below to keep the repeated
                // choice out of the list.
                for (const auto &choice : std::as_const(m_choices)) {
                    if (choice.first == letter) {
                        fail(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                          "two choices with the letter %1"))
                                 .arg(QChar(u'A' + letter)));
                        break;
                    }
                }
                if (m_state == State::Choices)
                    m_choices.append({letter, testText(line.sliced(3), Markup::Plain)});
            }
            break;
        }
    }
    // A question still open at the end of the text has no ANSWER line; one in Skipping was
    // reported already. With a full collector, reading may have stopped early, so nothing is
    // reported.
    if ((m_state == State::Question || m_state == State::Choices) && !m_collector.full())
        m_collector.leaveOut(
            m_line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no ANSWER line")));
}

} // namespace

ImportedTest readAiken(QStringView text)
{
    ImportedTest test;
    test.format = formatName(FormatId::Aiken);
    AikenReader(test).read(text);
    return test;
}

} // namespace quorvin::exchange
