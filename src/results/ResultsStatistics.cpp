#include "results/ResultsStatistics.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace quorvin::results {

QList<MissedQuestion> missedQuestions(const QList<const StoredRecord *> &records)
{
    QList<MissedQuestion> questions; // in the order first met
    QHash<QString, qsizetype> indexOf;
    for (const StoredRecord *record : records) {
        const RecordedRows &rows = record->rows;
        for (qsizetype row = 0; row < rows.count(); ++row) {
            if (!rows.isAnswered(row))
                continue;
            const QStringView stationary = rows.field(row, StationaryColumn);
            const QStringView question = rows.field(row, QuestionColumn);
            // The two parts with a separator no text of a record can hold (a line break).
            QString key;
            key.reserve(stationary.size() + question.size() + 1);
            key.append(stationary).append(QLatin1Char('\n')).append(question);
            auto found = indexOf.constFind(key);
            if (found == indexOf.cend()) {
                found = indexOf.insert(key, questions.size());
                questions.append({stationary.toString(), question.toString(), 0, 0});
            }
            MissedQuestion &counted = questions[*found];
            ++counted.asked;
            if (rows.isWrong(row))
                ++counted.missed;
        }
    }
    std::stable_sort(questions.begin(), questions.end(),
                     [](const MissedQuestion &a, const MissedQuestion &b) {
                         if (a.missed != b.missed)
                             return a.missed > b.missed;
                         return a.shareMissed() > b.shareMissed();
                     });
    return questions;
}

QList<ScoreSeries> scoreSeries(const QList<const StoredRecord *> &records)
{
    QMap<QString, QList<ScorePoint>> byStudent;
    for (const StoredRecord *record : records) {
        if (record->score && record->stamp.isValid())
            byStudent[record->student].append({record->stamp, *record->score});
    }
    QList<ScoreSeries> series;
    for (auto it = byStudent.begin(); it != byStudent.end(); ++it) {
        std::stable_sort(it->begin(), it->end(),
                         [](const ScorePoint &a, const ScorePoint &b) { return a.when < b.when; });
        series.append({it.key(), *it});
    }
    return series;
}

} // namespace quorvin::results
