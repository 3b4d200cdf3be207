#include "exchange/ImportAccount.h"

#include <QHash>

namespace quorvin::exchange {

namespace {

QString questionKey(const ImportedQuestion &question)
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
        const QString key = questionKey(test.questions.at(i));
        const auto found = first.constFind(key);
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
        const ImportedQuestion &question = test.questions.at(index);
        lines << QStringLiteral("Line %1 repeats the question of line %2: %3")
                     .arg(question.line)
                     .arg(test.questions.at(earlier).line)
                     .arg((question.stationary + question.fluid).left(60));
    }
    return lines;
}

QString importAccount(const ImportedTest &test)
{
    const qsizetype count = test.questions.size();
    QString line = QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("question")
                                                                     : QStringLiteral("questions"));
    const qsizetype repeated = repeatedIndexes(test).size();
    if (repeated > 0)
        line += QStringLiteral(" (%1 repeated)").arg(repeated);
    if (test.leftOut.isEmpty())
        return line + QStringLiteral(", none left out");
    // The reasons in the order they first appear, each with how often it does.
    QStringList reasons;
    QHash<QString, qsizetype> times;
    for (const LeftOutItem &item : test.leftOut) {
        if (times[item.reason]++ == 0)
            reasons << item.reason;
    }
    QStringList parts;
    for (const QString &reason : std::as_const(reasons))
        parts << QStringLiteral("%1 (%2)").arg(reason).arg(times.value(reason));
    return line + QStringLiteral(", %1 left out: %2")
                      .arg(test.leftOut.size())
                      .arg(parts.join(QStringLiteral(", ")));
}

} // namespace quorvin::exchange
