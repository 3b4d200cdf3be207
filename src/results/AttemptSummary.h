#pragma once

#include "results/StoredRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::results {

// The columns of the attempts list, and of the summary written from it.
enum AttemptColumn
{
    StudentColumn,
    TestColumn,
    DateTimeColumn,
    ScoreColumn,
    AnsweredColumn,
    FinishedColumn,
    FileColumn,
    AttemptColumnCount
};

// "Student", "Test", "Date and Time", "Score", "Answered", "Finished", "File": in English, as a
// summary file's header line has them in every language.
const QStringList &attemptColumnNames();
// The same names as the attempts list's header shows them, in the user's language.
QStringList attemptColumnTitles();

// One attempt as the attempts list shows it.
struct AttemptSummary
{
    QString student;
    QString test;
    QDateTime when;
    std::optional<double> score;
    int answered = 0;
    int questions = 0;
    bool finished = false;
    QString file;

    bool operator==(const AttemptSummary &other) const = default;
};

AttemptSummary summaryOf(const StoredRecord &record);

// "83.33" or "" for no score: the shortest decimal text with a point.
QString scoreText(const std::optional<double> &score);
// "18 of 20", in the user's language as a window shows it.
QString answeredText(int answered, int questions);
// "18 of 20" in English, as a summary file has it.
QString answeredFileText(int answered, int questions);

} // namespace quorvin::results
