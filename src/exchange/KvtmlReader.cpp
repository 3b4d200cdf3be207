#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

// A kvtml 2 file (the vocabulary files of KWordQuiz and Parley): <kvtml version="2.0"> holds
// <information> (with the <title>), <identifiers> (the columns, in order, each perhaps with
// its <name>) and <entries>. Each <entry> holds one <translation id="..."> per column, each
// with its <text> and perhaps a <multiplechoice> of <choice> elements. The first column's
// text is the question and the second's the answer; the answer's choices are its given wrong
// answers. When the file names both columns, the question's lead-in says so ("State ->
// Capital: "). A kvtml 1 file (<kvtml> without a version, from KVocTrain and older
// KWordQuiz) holds <e> entries of an <o> (the question), <t> elements (the first is the
// answer) and perhaps <mc> with <m1>, <m2>, ... (the given wrong answers); its title is the
// root's title attribute, and the first entry's "l" attributes may name the columns. The
// reader walks the elements one by one, never loads a DTD or an external entity, and refuses
// elements nested deeper than the limit.
namespace quorvin::exchange {

namespace {

struct Translation
{
    QString text;
    QStringList choices;
};

// The lead-in that names the columns, or empty when the file does not name both.
QString columnLeadIn(const QString &question, const QString &answer)
{
    const QString from = testText(question, Markup::Plain);
    const QString to = testText(answer, Markup::Plain);
    if (from.isEmpty() || to.isEmpty())
        return QString();
    return from + QStringLiteral(" -> ") + to + QStringLiteral(": ");
}

// Whether an "l" attribute of kvtml 1 is a language code ("en", "de_CH") rather than a
// column's name.
bool isLanguageCode(const QString &value)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}([_-][A-Za-z]{2,4})?$"));
    return code.match(value.trimmed()).hasMatch();
}

void addEntry(QuestionCollector &collector, qsizetype line, const QString &leadIn,
              const QString &questionText, const QString &answerText, const QStringList &choices)
{
    QStringList wrong;
    for (const QString &choice : choices)
        wrong << testText(choice, Markup::Plain);
    const QString question = testText(questionText, Markup::Plain);
    const QString answer = testText(answerText, Markup::Plain);
    if (question.isEmpty())
        collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                              "no question (first column empty)")));
    else if (answer.isEmpty())
        collector.leaveOut(line, ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                              "no answer (second column empty)")));
    else
        collector.add(line, {leadIn, question, answer, wrong});
}

// One entry of kvtml 1 as it is read.
struct Version1Entry
{
    QString question, answer;
    QStringList choices;
};

// kvtml 1: <kvtml title="..."><e><o l="...">question</o><t l="...">answer</t><mc><m1>...
// The entry is the caller's, so that it lives as long as the walk that writes into it.
void readVersion1(XmlWalk &xml, ImportedTest &test, QuestionCollector &collector,
                  Version1Entry &entry)
{
    test.title = xml.attributes().value(QLatin1StringView("title")).toString();
    QString &question = entry.question;
    QString &answer = entry.answer;
    QStringList &choices = entry.choices;
    QString questionName, answerName, leadIn;
    bool answerSeen = false;
    bool firstEntry = true;
    qsizetype entryLine = 0;
    while (!collector.full() && xml.next()) {
        const QList<QString> &path = xml.path();
        const qsizetype depth = path.size(); // 1 is <kvtml>
        if (xml.atStart()) {
            const QString name = xml.name();
            if (depth == 2 && name == u"e") {
                question.clear();
                answer.clear();
                choices.clear();
                answerSeen = false;
                entryLine = xml.lineNumber();
            } else if (depth == 3 && path.at(1) == u"e" && name == u"o") {
                if (firstEntry)
                    questionName = xml.attributes().value(QLatin1StringView("l")).toString();
                xml.setTextTarget(&question);
            } else if (depth == 3 && path.at(1) == u"e" && name == u"t" && !answerSeen) {
                answerSeen = true;
                if (firstEntry)
                    answerName = xml.attributes().value(QLatin1StringView("l")).toString();
                xml.setTextTarget(&answer);
            } else if (depth >= 4 && path.at(1) == u"e" && path.at(depth - 2) == u"mc" &&
                       name.size() == 2 && name.at(0) == u'm' && name.at(1).isDigit() &&
                       choices.size() < ImportLimits::MaxWrongAnswers) {
                choices << QString();
                xml.setTextTarget(&choices.last());
            }
        } else if (depth == 2 && path.at(1) == u"e") {
            if (firstEntry && !isLanguageCode(questionName) && !isLanguageCode(answerName))
                leadIn = columnLeadIn(questionName, answerName);
            firstEntry = false;
            addEntry(collector, entryLine, leadIn, question, answer, choices);
        }
    }
}

} // namespace

ImportedTest readKvtml(const QByteArray &bytes)
{
    ImportedTest test;
    test.format = formatName(FormatId::Kvtml);
    QuestionCollector collector(test);
    XmlWalk xml(bytes);

    QStringList columns;     // identifier ids in file order
    QStringList columnNames; // their names, as the file gives them
    QHash<QString, Translation> entry;
    qsizetype entryLine = 0;
    Version1Entry version1;

    while (!collector.full() && xml.next()) {
        const QList<QString> &path = xml.path();
        if (xml.atStart()) {
            const QString name = xml.name();
            if (xml.atRoot()) {
                if (name != u"kvtml") {
                    test.fail(ImportText(
                        QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                          "The file is XML of another kind, not kvtml.")));
                    return test;
                }
                const QString version =
                    xml.attributes().value(QLatin1StringView("version")).toString();
                if (version.isEmpty() || version.startsWith(u'1')) {
                    readVersion1(xml, test, collector, version1);
                    break;
                }
                if (!version.startsWith(u'2')) {
                    test.fail(ImportText(QT_TRANSLATE_NOOP(
                                             "quorvin::exchange::Import",
                                             "The file is kvtml of version '%1'; only version 2 "
                                             "is read."))
                                  .arg(testText(version, Markup::Plain).left(20)));
                    return test;
                }
            }
            const qsizetype depth = path.size(); // 1 is <kvtml>
            if (depth == 3 && name == u"title" && path.at(1) == u"information") {
                xml.setTextTarget(&test.title);
            } else if (depth == 3 && name == u"identifier" && path.at(1) == u"identifiers") {
                if (columns.size() < ImportLimits::MaxFields) {
                    columns << xml.attributes().value(QLatin1StringView("id")).toString();
                    columnNames << QString();
                }
            } else if (depth == 4 && name == u"name" && path.at(2) == u"identifier" &&
                       path.at(1) == u"identifiers" && !columnNames.isEmpty() &&
                       columns.size() <= ImportLimits::MaxFields) {
                xml.setTextTarget(&columnNames.last());
            } else if (depth == 3 && name == u"entry" && path.at(1) == u"entries") {
                entry.clear();
                entryLine = xml.lineNumber();
            } else if (depth == 4 && name == u"translation" && path.at(2) == u"entry") {
                const QString id = xml.attributes().value(QLatin1StringView("id")).toString();
                if (entry.size() < ImportLimits::MaxFields || entry.contains(id))
                    entry[id] = Translation();
                xml.rename(QStringLiteral("translation:") + id);
            } else if (depth == 5 && name == u"text" && path.at(3).startsWith(u"translation:")) {
                const auto found = entry.find(path.at(3).sliced(12));
                if (found != entry.end())
                    xml.setTextTarget(&found->text);
            } else if (depth == 6 && name == u"choice" && path.at(4) == u"multiplechoice" &&
                       path.at(3).startsWith(u"translation:")) {
                const auto found = entry.find(path.at(3).sliced(12));
                if (found != entry.end() && found->choices.size() < ImportLimits::MaxWrongAnswers) {
                    found->choices << QString();
                    xml.setTextTarget(&found->choices.last());
                }
            }
        } else if (path.size() == 3 && path.at(1) == u"entries" && path.at(2) == u"entry") {
            const Translation question = entry.value(columns.value(0, QStringLiteral("0")));
            const Translation answer = entry.value(columns.value(1, QStringLiteral("1")));
            addEntry(collector, entryLine, columnLeadIn(columnNames.value(0), columnNames.value(1)),
                     question.text, answer.text, answer.choices);
        }
    }
    if (!xml.finish(test))
        return test;
    test.title = testText(test.title, Markup::Plain);
    return test;
}

} // namespace quorvin::exchange
