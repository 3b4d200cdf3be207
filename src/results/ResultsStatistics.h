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
// answered in a record (an unfinished run) does not count as asked there.
QList<MissedQuestion> missedQuestions(const QList<const StoredRecord *> &records);

struct ScorePoint
{
    QDateTime when;
    double score = 0;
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

} // namespace quorvin::results
