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
            // A row whose texts cannot be read counts in the score, not for a question.
            if (!rows.isAnswered(row) || !rows.isReadable(row))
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
            byStudent[record->student].append({record->stamp, *record->score, record->finished});
    }
    QList<ScoreSeries> series;
    for (auto it = byStudent.begin(); it != byStudent.end(); ++it) {
        std::stable_sort(it->begin(), it->end(),
                         [](const ScorePoint &a, const ScorePoint &b) { return a.when < b.when; });
        series.append({it.key(), *it});
    }
    return series;
}

QList<QList<double>> chartTimes(const QList<ScoreSeries> &series)
{
    QList<QList<double>> times;
    QDateTime first;
    QDateTime last;
    for (const ScoreSeries &one : series) {
        QList<double> own;
        for (const ScorePoint &point : one.points) {
            own << double(point.when.toMSecsSinceEpoch());
            if (!first.isValid() || point.when < first)
                first = point.when;
            if (!last.isValid() || point.when > last)
                last = point.when;
        }
        times << own;
    }
    if (!first.isValid() || first.secsTo(last) < ChartTimeSpanSeconds)
        return times;

    // Every point of a day, in time order (series order among equal times).
    struct Placed
    {
        QDateTime when;
        qsizetype series;
        qsizetype point;
    };
    QMap<QDate, QList<Placed>> byDay;
    for (qsizetype s = 0; s < series.size(); ++s) {
        for (qsizetype p = 0; p < series.at(s).points.size(); ++p) {
            const QDateTime &when = series.at(s).points.at(p).when;
            byDay[when.date()].append({when, s, p});
        }
    }
    for (auto day = byDay.begin(); day != byDay.end(); ++day) {
        std::stable_sort(day->begin(), day->end(),
                         [](const Placed &a, const Placed &b) { return a.when < b.when; });
        const QDateTime start = day.key().startOfDay();
        const double dayLength = double(start.msecsTo(day.key().addDays(1).startOfDay()));
        const qsizetype count = day->size();
        for (qsizetype i = 0; i < count; ++i) {
            const Placed &placed = day->at(i);
            times[placed.series][placed.point] =
                double(start.toMSecsSinceEpoch()) + dayLength * (double(i) + 0.5) / double(count);
        }
    }
    return times;
}

} // namespace quorvin::results
