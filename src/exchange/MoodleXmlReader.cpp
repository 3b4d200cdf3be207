/*
 * Turns the bytes of one quiz into an ImportedTest in a single pass. While a question element is
 * open, readMoodleXml gathers its parts in one Question, choosing by depth and parent name which
 * string receives the text. When the element closes, the question either names the test (a
 * category), is left out for an unknown reference, or goes to takeQuestion. That function picks a
 * branch by type and adds questions to the QuestionCollector or leaves them out with a reason. The
 * collector also ends the pass early once it is full.
 */
#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"

#include <QList>

// A Moodle XML file: <quiz> holds <question type="..."> elements. A category "question" names
// the category; multichoice, truefalse, shortanswer and matching questions are read, every
// other type is left out, and so is a question that holds a named reference ("&name;") neither
// the file nor HTML declares. The reader walks the elements one by one (no recursion), never
// loads a DTD or an external entity, and refuses elements nested deeper than the limit.
namespace quorvin::exchange {

namespace {

// The text stays as the file has it, with its markup beside it; testText() is applied only in
// takeQuestion, when the element is complete. The fraction is a percentage, 100 for a right
// answer, and may be negative.
struct Answer
{
    double fraction = 0;
    QString text;
    Markup markup = Markup::Plain;
};

// One pair of a matching question. Only the left side keeps a markup, since takeQuestion reads the
// answer as plain text.
struct Subquestion
{
    QString text;
    Markup markup = Markup::Html;
    QString answer;
};

// Holds what was gathered between the start and the end of one question element, a category
// included. The line is taken at the start tag and serves both for kept questions and for those
// left out, so that several questions made from one matching element share it.
struct Question
{
    QString type;
    qsizetype line = 0;
    QString text;
    Markup markup = Markup::Html;
    QString category;
    QString leadIn; // this program's export writes the lead-in apart (<leadin>)
    QList<Answer> answers;
    QList<Subquestion> subquestions;
};

// The fallback counts only where the attribute is missing. A format that is present but not one of
// the two HTML ones gives Plain, even when the fallback is Html: format="markdown" on a question
// text is read as plain text.
Markup markupOf(const QXmlStreamAttributes &attributes, Markup otherwise)
{
    if (!attributes.hasAttribute(QLatin1StringView("format")))
        return otherwise;
    const QStringView format = attributes.value(QLatin1StringView("format"));
    return (format == u"html" || format == u"moodle_auto_format") ? Markup::Html : Markup::Plain;
}

// The margin below 100 allows for rounded percentages: 99.99 counts as full, 99.9 as partial. A
// missing or unreadable fraction arrives here as 0.
bool fullCredit(double fraction)
{
    return fraction >= 99.99;
}

// Gives the reason for a type that takeQuestion has no branch for. The texts are only marked for
// translation here. The type named in the last one comes from the file, so it is cut to 40
// characters to keep a long attribute from filling the message.
ImportText reasonForType(const QString &type)
{
    if (type == u"essay")
        return ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "an essay question"));
    if (type == u"numerical")
        return ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "a numerical question"));
    if (type == u"description")
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "a description, not a question"));
    if (type.isEmpty())
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "a question without a type"));
    return ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "a question of type '%1'"))
        .arg(testText(type, Markup::Plain).left(40));
}

// Adds a question, split into its lead-in and the rest where the file carries the lead-in.
bool addQuestion(QuestionCollector &collector, const Question &q, const QString &question,
                 const QString &answer, const QStringList &wrong, bool closedChoices = false)
{
    const auto [stationary, fluid] = splitAtLeadIn(question, q.leadIn);
    return collector.add(q.line, {stationary, fluid, answer, wrong, closedChoices});
}

// Must run after the question element has closed, when the texts and lists are complete. Each
// known type returns from its own branch, so the last line is reached by the other types alone.
void takeQuestion(const Question &q, QuestionCollector &collector)
{
    const QString question = testText(q.text, q.markup);
    if (q.type == u"multichoice") {
        // Pointers into q.answers, which is not changed while they are in use.
        QList<const Answer *> right;
        bool partial = false;
        QStringList wrong;
        for (const Answer &answer : q.answers) {
            // Fractions 100, 0, -50 give one right answer and two wrong ones. With 50, 50, 0 none
            // is right but some are partial, which is reported as several right answers. With 100,
            // 50, 0 the question is kept and the partial answer goes to neither list.
            if (fullCredit(answer.fraction))
                right << &answer;
            else if (answer.fraction > 0)
                partial = true;
            else
                wrong << testText(answer.text, answer.markup);
        }
        if (right.size() > 1 || (right.isEmpty() && partial))
            collector.leaveOut(q.line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                    "several right answers")));
        else if (right.isEmpty())
            collector.leaveOut(q.line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                    "no right answer")));
        else
            addQuestion(collector, q, question,
                        testText(right.first()->text, right.first()->markup), wrong);
        return;
    }
    if (q.type == u"truefalse") {
        QString right;
        QString wrong;
        for (const Answer &answer : q.answers) {
            // Brings "TRUE" or "false" to one spelling; an answer in other words stays as the file
            // has it.
            QString text = testText(answer.text, answer.markup);
            if (text.compare(u"true", Qt::CaseInsensitive) == 0)
                text = QStringLiteral("True");
            else if (text.compare(u"false", Qt::CaseInsensitive) == 0)
                text = QStringLiteral("False");
            // The first answer with full credit is the right one, and the first of the remaining
            // answers becomes the wrong one, whatever their order in the file.
            if (fullCredit(answer.fraction) && right.isEmpty())
                right = text;
            else if (wrong.isEmpty())
                wrong = text;
        }
        if (right.isEmpty())
            collector.leaveOut(q.line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                    "no right answer")));
        else
            addQuestion(collector, q, question, right, {wrong}, true);
        return;
    }
    if (q.type == u"shortanswer") {
        // Takes the first answer with full credit and drops the others. With "Pari" at 50, "Paris"
        // at 100 and "paris" at 100, the answer is "Paris", and no wrong answers are given.
        for (const Answer &answer : q.answers) {
            if (fullCredit(answer.fraction)) {
                addQuestion(collector, q, question, testText(answer.text, answer.markup), {});
                return;
            }
        }
        collector.leaveOut(q.line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                                "no answer with full credit")));
        return;
    }
    if (q.type == u"matching") {
        // One question per pair, the question text as its lead-in; a subquestion without
        // text only offers a wrong answer.
        QStringList extraAnswers;
        // Collected before anything is added, because a subquestion without text may follow the
        // pairs and its answer has to reach all of them. From dog/chien, cat/chat and an empty
        // text with "oiseau" come two questions, each offering "oiseau" as a wrong answer.
        QList<std::pair<QString, QString>> pairs;
        for (const Subquestion &sub : q.subquestions) {
            const QString left = testText(sub.text, sub.markup);
            const QString right = testText(sub.answer, Markup::Plain);
            if (left.isEmpty())
                extraAnswers << right;
            else
                pairs.append({left, right});
        }
        if (pairs.isEmpty()) {
            collector.leaveOut(q.line,
                               ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                            "a matching question without pairs")));
            return;
        }
        // The blank parts the lead-in from the left side that follows it; without a question text
        // the lead-in stays empty instead of being a lone blank.
        const QString leadIn = question.isEmpty() ? QString() : question + u' ';
        for (const auto &[left, right] : pairs) {
            // A refusal by the collector drops the remaining pairs; those already added stay.
            if (!collector.add(q.line, {leadIn, left, right, extraAnswers}))
                return;
        }
        return;
    }
    collector.leaveOut(q.line, reasonForType(q.type));
}

} // namespace

ImportedTest readMoodleXml(const QByteArray &bytes)
{
    ImportedTest test;
    test.format = formatName(FormatId::MoodleXml);
    QuestionCollector collector(test);
    XmlWalk xml(bytes);

    Question question;
    // Keeps elements outside a question from writing into the last one: an answer inside some
    // other child of <quiz> has the same depth and name as a real one.
    bool inQuestion = false;
    // The first category names the test, and later ones are ignored even if the first gave an
    // empty title.
    bool titleSeen = false;

    // Fullness is tested first, so nothing more is read once the collector has its limit.
    while (!collector.full() && xml.next()) {
        // The names of the open elements, from <quiz> down.
        const QList<QString> &path = xml.path();
        if (xml.atStart()) {
            const QString name = xml.name();
            if (xml.atRoot() && name != u"quiz") {
                test.fail(ImportText(
                    QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                      "The file is XML of another kind, not Moodle XML.")));
                return test;
            }
            // The element just opened is counted: <question> is 2, its <answer> 3, the <text> in
            // that 4, and the <text> of an answer inside a subquestion 5.
            const qsizetype depth = path.size(); // 1 is <quiz>
            if (depth == 2 && name == u"question") {
                // A fresh object, so that no answer, text or markup of the previous question
                // carries over.
                question = Question();
                question.type = xml.attributes().value(QLatin1StringView("type")).toString();
                question.line = xml.lineNumber();
                inQuestion = true;
                xml.takeUnknownName(); // one met before the question is not the question's
            } else if (inQuestion && depth == 3) {
                if (name == u"questiontext") {
                    question.markup = markupOf(xml.attributes(), Markup::Html);
                } else if (name == u"answer") {
                    // Appended while its text is still empty, so that the <text> below finds it as
                    // the last answer. The attributes have to be read now, at the start tag.
                    Answer answer;
                    answer.fraction =
                        xml.attributes().value(QLatin1StringView("fraction")).toDouble();
                    answer.markup = markupOf(xml.attributes(), Markup::Plain);
                    question.answers << answer;
                } else if (name == u"subquestion") {
                    Subquestion sub;
                    sub.markup = markupOf(xml.attributes(), Markup::Html);
                    question.subquestions << sub;
                }
            } else if (inQuestion && depth == 4 && name == u"text") {
                // Index 2 is the open element at depth 3. The targets point into list elements,
                // which stay in place until the next append, and that happens only when another
                // depth 3 element opens.
                const QString &parent = path.at(2);
                if (parent == u"questiontext")
                    xml.setTextTarget(&question.text);
                else if (parent == u"answer" && !question.answers.isEmpty())
                    xml.setTextTarget(&question.answers.last().text);
                else if (parent == u"subquestion" && !question.subquestions.isEmpty())
                    xml.setTextTarget(&question.subquestions.last().text);
                else if (parent == u"category")
                    xml.setTextTarget(&question.category);
                else if (parent == u"leadin")
                    xml.setTextTarget(&question.leadIn);
            } else if (inQuestion && depth == 5 && name == u"text" &&
                       path.at(2) == u"subquestion" && path.at(3) == u"answer" &&
                       !question.subquestions.isEmpty()) {
                // Feedback inside an ordinary answer also has its <text> at depth 5, but there
                // path.at(2) is "answer", so it does not get here.
                xml.setTextTarget(&question.subquestions.last().answer);
            }
        } else if (path.size() == 2 && inQuestion) {
            inQuestion = false;
            // Asked before the question is handed on, since an unknown reference leaves out the
            // whole question. A category with such a reference still names the test.
            const QString unknown = xml.takeUnknownName();
            if (!unknown.isEmpty() && question.type != u"category") {
                // The text would show the reference as written, or miss a character.
                collector.leaveOut(
                    question.line,
                    ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                 "'&%1;' is no character name that HTML knows"))
                        .arg(testText(unknown, Markup::Plain).left(40)));
            } else if (question.type == u"category") {
                if (!titleSeen)
                    test.title = categoryTitle(question.category);
                titleSeen = true;
            } else {
                takeQuestion(question, collector);
            }
        }
    }
    // Reached both when the walk ends and when the collector is full; the refusal of a foreign
    // root returns before it.
    xml.finish(test);
    return test;
}

} // namespace quorvin::exchange
