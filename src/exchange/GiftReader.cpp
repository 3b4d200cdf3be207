#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"

// A GIFT file: questions separated by blank lines; "//" lines are comments; "$CATEGORY:" lines
// name the category; a question is an optional "::name::", an optional text format marker,
// the question text and its answers in braces ("{...}"), with text after the braces making a
// missing-word question. A backslash escapes ~ = # { } : and itself, and "\n" is a line break.
namespace quorvin::exchange {

namespace {

qsizetype findUnescaped(QStringView text, QStringView what, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text.sliced(i).startsWith(what))
            return i;
    }
    return -1;
}

qsizetype findUnescaped(QStringView text, QChar what, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text[i] == what)
            return i;
    }
    return -1;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (QStringView(u"~=#{}:\\").contains(next)) {
                out += next;
                ++i;
                continue;
            }
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The text format markers are no text: they go wherever they stand (an answer, a matching
// pair's side), not only at the question's start.
QString withoutMarkers(QString text)
{
    for (const QStringView marker : {QStringView(u"[html]"), QStringView(u"[moodle]"),
                                     QStringView(u"[plain]"), QStringView(u"[markdown]")})
        text.remove(marker.toString());
    return text;
}

struct Choice
{
    QChar mark; // '=' or '~'
    bool weighted = false;
    double weight = 0; // percent, when weighted
    QStringView body;  // the answer as written, escapes and all, without weight and feedback
};

bool fullCredit(const Choice &choice)
{
    if (choice.weighted)
        return choice.weight >= 100;
    return choice.mark == u'=';
}

bool partialCredit(const Choice &choice)
{
    return choice.weighted && choice.weight > 0 && choice.weight < 100;
}

// Whether the lines of a block so far hold an answer set that is closed, and how many
// braces are open; escaped braces do not count.
struct BraceState
{
    int open = 0;
    bool closedSet = false;

    void scan(QStringView line)
    {
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == u'\\') {
                ++i;
            } else if (line[i] == u'{') {
                ++open;
            } else if (line[i] == u'}' && open > 0) {
                --open;
                closedSet = closedSet || open == 0;
            }
        }
    }
};

// The comment this program's export writes above a question with a lead-in:
// // lead-in: "Capital of "
constexpr QStringView LeadInComment = u"// lead-in: \"";

class GiftReader
{
public:
    explicit GiftReader(ImportedTest &test) : m_test(test), m_collector(test) {}

    void read(QStringView text);

private:
    void readBlock(QStringView block, qsizetype line);
    void readQuestion(QStringView block, qsizetype line);
    void readAnswers(QStringView answers, const QString &question, Markup markup, qsizetype line);
    QString text(QStringView raw, Markup markup) const
    {
        return testText(withoutMarkers(unescaped(raw)), markup);
    }

    ImportedTest &m_test;
    QuestionCollector m_collector;
    void add(qsizetype line, const QString &question, const QString &answer,
             const QStringList &wrong, bool closedChoices = false)
    {
        const auto [stationary, fluid] = splitAtLeadIn(question, m_blockLeadIn);
        m_collector.add(line, {stationary, fluid, answer, wrong, closedChoices});
    }

    QString m_category;    // the last category line's path; null before the first
    QString m_leadIn;      // a lead-in comment waiting for its question
    QString m_blockLeadIn; // the lead-in of the question being read
    bool m_titleSet = false;
};

void GiftReader::read(QStringView text)
{
    QString block;
    qsizetype blockLine = 0;
    BraceState braces;
    const auto flush = [&] {
        if (!block.isEmpty() && !m_collector.full())
            readBlock(block, blockLine);
        block.clear();
        braces = BraceState();
    };
    LineCursor lines(text);
    while (!lines.atEnd() && !m_collector.full()) {
        const auto [line, lineNumber] = lines.next();
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            flush();
            m_leadIn.clear();
            continue;
        }
        if (trimmed.startsWith(u"//")) {
            // This program's export carries a question's lead-in in a comment just above it.
            if (block.isEmpty() && trimmed.startsWith(LeadInComment) && trimmed.endsWith(u'"') &&
                trimmed.size() > LeadInComment.size())
                m_leadIn = trimmed.sliced(LeadInComment.size()).chopped(1).toString();
            continue;
        }
        // A category line ends the question before it, blank line or not; so does a titled
        // question after a closed answer set.
        if (trimmed.startsWith(u"$CATEGORY:")) {
            flush();
            m_leadIn.clear();
            m_category = trimmed.sliced(10).trimmed().toString();
            continue;
        }
        if (trimmed.startsWith(u"::") && braces.closedSet && braces.open == 0)
            flush();
        if (block.isEmpty()) {
            blockLine = lineNumber;
            m_blockLeadIn = m_leadIn;
            m_leadIn.clear();
        } else
            block += u'\n';
        block += line;
        braces.scan(line);
    }
    flush();
}

// One block of lines as a question; the test is named after the category in force at the
// first question kept.
void GiftReader::readBlock(QStringView block, qsizetype line)
{
    const qsizetype before = m_test.questions.size();
    readQuestion(block, line);
    if (!m_titleSet && m_test.questions.size() > before && !m_category.isNull()) {
        m_test.title = categoryTitle(m_category);
        m_titleSet = true;
    }
}

void GiftReader::readQuestion(QStringView block, qsizetype line)
{
    QStringView rest = block.trimmed();
    if (rest.startsWith(u"::")) {
        const qsizetype close = findUnescaped(rest, u"::", 2);
        if (close < 0) {
            m_collector.leaveOut(
                line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                   "the question's name has no closing ::")));
            return;
        }
        rest = rest.sliced(close + 2).trimmed();
    }
    Markup markup = Markup::Html; // Moodle's own text format takes HTML as well
    for (const auto &[marker, kind] :
         {std::pair{u"[html]", Markup::Html}, std::pair{u"[moodle]", Markup::Html},
          std::pair{u"[plain]", Markup::Plain}, std::pair{u"[markdown]", Markup::Plain}}) {
        const QStringView name(marker);
        if (rest.startsWith(name)) {
            markup = kind;
            rest = rest.sliced(name.size());
            break;
        }
    }
    const qsizetype open = findUnescaped(rest, u'{');
    if (open < 0) {
        m_collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                "a description, not a question")));
        return;
    }
    const qsizetype close = findUnescaped(rest, u'}', open + 1);
    if (close < 0) {
        m_collector.leaveOut(
            line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                               "an answer set { without its closing }")));
        return;
    }
    const QStringView before = rest.first(open);
    const QStringView after = rest.sliced(close + 1);
    if (findUnescaped(after, u'{') >= 0) {
        m_collector.leaveOut(line,
                             ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                          "more than one answer set in braces")));
        return;
    }
    const bool missingWord = !after.trimmed().isEmpty();
    const QString question =
        missingWord ? text(before.toString() + QStringLiteral("_____") + after.toString(), markup)
                    : text(before, markup);
    readAnswers(rest.sliced(open + 1, close - open - 1).trimmed(), question, markup, line);
}

void GiftReader::readAnswers(QStringView answers, const QString &question, Markup markup,
                             qsizetype line)
{
    if (answers.isEmpty()) {
        m_collector.leaveOut(
            line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "an essay question")));
        return;
    }
    if (answers.startsWith(u'#')) {
        m_collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                "a numerical question")));
        return;
    }

    // Where the answers begin: each unescaped ~ or = starts one.
    QList<qsizetype> marks;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers[i] == u'\\') {
            ++i;
            continue;
        }
        if (answers[i] == u'~' || answers[i] == u'=')
            marks << i;
    }
    if (marks.isEmpty()) {
        // {T}, {FALSE#feedback}, or one short answer written without its "=".
        const qsizetype feedback = findUnescaped(answers, u'#');
        const QStringView head = answers.first(feedback < 0 ? answers.size() : feedback).trimmed();
        for (const auto &[word, truth] : {std::pair{u"T", true}, std::pair{u"TRUE", true},
                                          std::pair{u"F", false}, std::pair{u"FALSE", false}}) {
            if (head.compare(QStringView(word), Qt::CaseInsensitive) == 0) {
                const QString right = truth ? QStringLiteral("True") : QStringLiteral("False");
                const QString wrong = truth ? QStringLiteral("False") : QStringLiteral("True");
                add(line, question, right, {wrong}, true);
                return;
            }
        }
        add(line, question, text(head, markup), {});
        return;
    }
    if (!answers.first(marks.first()).trimmed().isEmpty()) {
        m_collector.leaveOut(
            line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                               "text before the first answer's ~ or =")));
        return;
    }

    QList<Choice> choices;
    bool anyWrongMark = false;
    bool anyPair = false;
    for (qsizetype k = 0; k < marks.size(); ++k) {
        const qsizetype begin = marks[k] + 1;
        const qsizetype end = k + 1 < marks.size() ? marks[k + 1] : answers.size();
        QStringView piece = answers.sliced(begin, end - begin);
        const qsizetype feedback = findUnescaped(piece, u'#');
        if (feedback >= 0)
            piece = piece.first(feedback);
        piece = piece.trimmed();
        Choice choice;
        choice.mark = answers[marks[k]];
        if (piece.startsWith(u'%')) {
            const qsizetype percent = piece.indexOf(u'%', 1);
            bool ok = false;
            if (percent > 0)
                choice.weight = piece.sliced(1, percent - 1).trimmed().toDouble(&ok);
            if (!ok) {
                m_collector.leaveOut(
                    line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                       "an answer weight that is not %n%")));
                return;
            }
            choice.weighted = true;
            piece = piece.sliced(percent + 1).trimmed();
        }
        choice.body = piece;
        anyWrongMark = anyWrongMark || choice.mark == u'~';
        anyPair = anyPair || piece.contains(u"->");
        choices << choice;
    }

    if (anyPair && !anyWrongMark) {
        // Matching: one question per pair, the question text as its lead-in; a pair without
        // its left side only offers a wrong answer.
        QList<std::pair<QString, QString>> pairs;
        QStringList extraAnswers;
        for (const Choice &choice : choices) {
            const qsizetype arrow = choice.body.indexOf(u"->");
            if (arrow < 0) {
                m_collector.leaveOut(line,
                                     ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                  "a matching answer without ->")));
                return;
            }
            const QString left = text(choice.body.first(arrow), markup);
            const QString right = text(choice.body.sliced(arrow + 2), markup);
            if (left.isEmpty())
                extraAnswers << right;
            else
                pairs.append({left, right});
        }
        if (pairs.isEmpty()) {
            m_collector.leaveOut(
                line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                   "a matching question without pairs")));
            return;
        }
        const QString leadIn = question.isEmpty() ? QString() : question + u' ';
        for (const auto &[left, right] : pairs) {
            if (!m_collector.add(line, {leadIn, left, right, extraAnswers}))
                return;
        }
        return;
    }

    QList<const Choice *> right;
    bool partial = false;
    QStringList wrong;
    for (const Choice &choice : choices) {
        if (fullCredit(choice))
            right << &choice;
        else if (partialCredit(choice))
            partial = true;
        else
            wrong << text(choice.body, markup);
    }
    if (!anyWrongMark) {
        // Short answer: every answer is accepted; the first with full credit is kept.
        if (right.isEmpty()) {
            m_collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                    "no answer with full credit")));
            return;
        }
        add(line, question, text(right.first()->body, markup), {});
        return;
    }
    if (right.size() > 1 || (right.isEmpty() && partial)) {
        m_collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                "several right answers")));
        return;
    }
    if (right.isEmpty()) {
        m_collector.leaveOut(
            line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no right answer")));
        return;
    }
    add(line, question, text(right.first()->body, markup), wrong);
}

} // namespace

ImportedTest readGift(QStringView text)
{
    ImportedTest test;
    test.format = formatName(FormatId::Gift);
    GiftReader(test).read(text);
    return test;
}

} // namespace quorvin::exchange
