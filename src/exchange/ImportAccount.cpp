/*
 * Sums up an import in words without changing it. Repeats are found first, as index pairs, by
 * comparing the question texts; both the list of repeated questions and the one-line account start
 * from those pairs. The account then adds the items left out, grouped by reason.
 */
#include "exchange/ImportAccount.h"

#include <QCoreApplication>
#include <QHash>

namespace quorvin::exchange {

namespace {

// The answer is not part of the key, so the same question with another answer still counts as a
// repeat. The separator keeps the two parts apart: "ab" + "c" and "a" + "bc" get different keys.
QString questionKey(const testfiles::TestQuestion &question)
{
    return question.stationary + QChar(u'\x1f') + question.fluid;
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> repeatedIndexes(const ImportedTest &test)
{
    QList<std::pair<qsizetype, qsizetype>> repeats;
    QHash<QString, qsizetype> first;
    first.reserve(test.questions.size());
    for (qsizetype i = 0; i < test.questions.size(); ++i) {
        const QString key = questionKey(test.questions.at(i).question);
        const auto found = first.constFind(key);
        // Only a text's first index is stored, so later ones point back to it: texts A, B, A, A
        // give (2, 0) and (3, 0).
        if (found == first.constEnd())
            first.insert(key, i);
        else
            repeats.append({i, found.value()});
    }
    return repeats;
}

QStringList repeatedQuestions(const ImportedTest &test)
{
    QStringList lines;
    for (const auto &[index, earlier] : repeatedIndexes(test)) {
        const ImportedQuestion &repeat = test.questions.at(index);
        // The question text goes in with the last arg(): inserted earlier, a "%2" inside it would
        // be taken for a place marker.
        lines << QStringLiteral("Line %1 repeats the question of line %2: %3")
                     .arg(repeat.line)
                     .arg(test.questions.at(earlier).line)
                     .arg((repeat.question.stationary + repeat.question.fluid).left(60));
    }
    return lines;
}

QString importAccount(const ImportedTest &test, Wording wording)
{
    const bool translated = wording == Wording::Translated;
    // Each source is marked where it is given.
    const auto text = [translated](const char *source) {
        return translated ? QCoreApplication::translate(ImportText::Context, source)
                          : QString::fromUtf8(source);
    };
    const qsizetype count = test.questions.size();
    QString line =
        (count == 1 ? text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1 question"))
                    : text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1 questions")))
            .arg(count);
    // Repeated questions stay within the count: 41 with 2 repeated means 39 different texts.
    const qsizetype repeated = repeatedIndexes(test).size();
    if (repeated > 0)
        line = text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1 (%2 repeated)"))
                   .arg(line)
                   .arg(repeated);
    if (test.leftOut.isEmpty())
        return text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1, none left out")).arg(line);
    // The reasons in the order they first appear, each with how often it does.
    QList<const LeftOutItem *> reasons;
    QHash<QString, qsizetype> times;
    for (const LeftOutItem &item : test.leftOut) {
        // The English reason is the key in both wordings, so the grouping does not depend on the
        // language. A new key starts at 0, and only then is its item listed.
        if (times[item.reason]++ == 0)
            reasons << &item;
    }
    QStringList parts;
    for (const LeftOutItem *item : std::as_const(reasons))
        parts << text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1 (%2)"))
                     .arg(translated ? item->reasonText.translated() : item->reason)
                     .arg(times.value(item->reason));
    return text(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "%1, %2 left out: %3"))
        .arg(line)
        .arg(test.leftOut.size())
        .arg(parts.join(QStringLiteral(", ")));
}

} // namespace quorvin::exchange
