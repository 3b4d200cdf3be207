#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"

#include <QHash>
#include <QList>

// A kvtml 2 file (the vocabulary files of KWordQuiz and Parley): <kvtml version="2.0"> holds
// <information> (with the <title>), <identifiers> (the columns, in order) and <entries>. Each
// <entry> holds one <translation id="..."> per column, each with its <text> and perhaps a
// <multiplechoice> of <choice> elements. The first column's text is the question and the
// second's the answer; the answer's choices are its given wrong answers. The reader walks the
// elements one by one, never loads a DTD or an external entity, and refuses elements nested
// deeper than the limit.
namespace quorvin::exchange {

namespace {

struct Translation
{
    QString text;
    QStringList choices;
};

} // namespace

ImportedTest readKvtml(const QByteArray &bytes)
{
    ImportedTest test;
    test.format = QStringLiteral("kvtml");
    QuestionCollector collector(test);
    XmlWalk xml(bytes);

    QStringList columns; // identifier ids in file order
    QHash<QString, Translation> entry;
    qsizetype entryLine = 0;

    while (!collector.full() && xml.next()) {
        const QList<QString> &path = xml.path();
        if (xml.atStart()) {
            const QString name = xml.name();
            if (xml.atRoot()) {
                if (name != u"kvtml") {
                    test.error = QStringLiteral("The file is XML of another kind, not kvtml.");
                    return test;
                }
                const QString version =
                    xml.attributes().value(QLatin1StringView("version")).toString();
                if (!version.startsWith(u'2')) {
                    test.error = QStringLiteral("The file is kvtml of version '%1'; only version 2 "
                                                "is read.")
                                     .arg(testText(version, Markup::Plain).left(20));
                    return test;
                }
            }
            const qsizetype depth = path.size(); // 1 is <kvtml>
            if (depth == 3 && name == u"title" && path.at(1) == u"information") {
                xml.setTextTarget(&test.title);
            } else if (depth == 3 && name == u"identifier" && path.at(1) == u"identifiers") {
                if (columns.size() < ImportLimits::MaxFields)
                    columns << xml.attributes().value(QLatin1StringView("id")).toString();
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
            const QString questionColumn = columns.value(0, QStringLiteral("0"));
            const QString answerColumn = columns.value(1, QStringLiteral("1"));
            const Translation question = entry.value(questionColumn);
            const Translation answer = entry.value(answerColumn);
            QStringList wrong;
            for (const QString &choice : answer.choices)
                wrong << testText(choice, Markup::Plain);
            const QString questionText = testText(question.text, Markup::Plain);
            if (questionText.isEmpty())
                collector.leaveOut(entryLine, QStringLiteral("no question (first column empty)"));
            else if (testText(answer.text, Markup::Plain).isEmpty())
                collector.leaveOut(entryLine, QStringLiteral("no answer (second column empty)"));
            else
                collector.add(entryLine, QString(), questionText,
                              testText(answer.text, Markup::Plain), wrong);
        }
    }
    if (!xml.finish(test))
        return test;
    test.title = testText(test.title, Markup::Plain);
    return test;
}

} // namespace quorvin::exchange
