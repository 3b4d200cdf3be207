#pragma once

#include "results/StoredRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quorvin::results {

// A question of a test over many attempts: how often it was answered and how often wrongly.
struct MissedQuestion
{
    QString stationary;
    QString question;
    int asked = 0; // answers confirmed, right or wrong
    int missed = 0;

    double shareMissed() const { return asked > 0 ? double(missed) / asked : 0.0; }
    bool operator==(const MissedQuestion &other) const = default;
};

// Every question (stationary and fluid part) the records asked, most missed first: by the
// number of misses, then by the share missed, then in the order first met. A question not
// answered in a record (an unfinished run, or an exam whose time ran out) does not count as
// asked there.
QList<MissedQuestion> missedQuestions(const QList<const StoredRecord *> &records);

struct ScorePoint
{
    QDateTime when;
    double score = 0;
    bool finished = true; // an unfinished record's score so far
    bool operator==(const ScorePoint &other) const = default;
};

// One student's scores over time.
struct ScoreSeries
{
    QString student;
    QList<ScorePoint> points; // oldest first
    bool operator==(const ScoreSeries &other) const = default;
};

// The scores of the records, one series per student, students in alphabetical order.
// Records without a score or date are left out.
QList<ScoreSeries> scoreSeries(const QList<const StoredRecord *> &records);

// Attempts closer together than this are drawn at their own times, on an axis that shows
// times; further apart, on an axis of dates.
constexpr qint64 ChartTimeSpanSeconds = 3 * 24 * 3600;

// Where each point of the series stands on a chart's time axis (milliseconds since the
// epoch), in the order of the series and their points. Within ChartTimeSpanSeconds every point
// stands at its own time. Over a longer span the points of one calendar day (of every series
// together) are spread evenly across that day in the order of their times, so several
// attempts on one day do not stand on one vertical line.
QList<QList<double>> chartTimes(const QList<ScoreSeries> &series);

} // namespace quorvin::results
