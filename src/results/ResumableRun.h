#pragma once

#include "results/StampReading.h"
#include "testfiles/TestContent.h"

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace quorvin::results {

// One question of a saved run, at its place in the order of asking.
struct ResumeQuestion
{
    // Its stationary part, fluid part and own answer: a record keeps no given wrong answers.
    testfiles::TestQuestion question;
    std::array<QString, 4> choices; // in their places 1 to 4
    QString result;                 // "Correct", "Wrong", or empty while not answered
    QString answerChosen;

    bool isAnswered() const { return !result.isEmpty(); }
    bool operator==(const ResumeQuestion &other) const = default;
};

// A run as an unfinished record saved it, enough to take it up again: every question in the
// order of asking with its answer and choices, and the answers given so far.
struct ResumableRun
{
    QString testName;
    QString student;
    QString scoreText; // as recorded, without " %"; empty before any answer was confirmed
    std::optional<double> score;
    QString stampText;
    QDateTime stamp;
    QList<ResumeQuestion> questions;

    int answered() const;
    int correct() const;
    // The asked positions not answered yet, ascending; the run goes on at the first.
    QList<int> unanswered() const;

    bool operator==(const ResumableRun &other) const = default;
};

// One unfinished record of a file: the run, or why it cannot be taken up again. For a
// refused record the run holds what could be read of it (its names), for naming it.
struct UnfinishedRecord
{
    enum class Refusal
    {
        None,
        CutShort,             // the record ends before its "EOR"
        RowNotTenFields,      // a row that does not read as ten fields
        NoUnansweredQuestion, // nothing left to ask
        AnsweredAfterGap,     // an answer after an unanswered question: not a saved run
        Unreadable,           // its first line, score or date cannot be read
    };

    ResumableRun run;
    Refusal refusal = Refusal::None;
    QString problem; // the reader's words for an unreadable record

    bool canResume() const { return refusal == Refusal::None; }
};

// The reason of a refusal in words: "it is cut short", ...
QString refusalText(const UnfinishedRecord &record);

// Every unfinished record of a results file, in file order. Finished records ("BOR") and
// records with no test and no question (saved before any test was loaded) are left out.
QList<UnfinishedRecord> readUnfinishedRecords(QIODevice *device, const StampReader &stamps);

// The tests folder whose "Results" folder holds a record file:
// "c:\Test\Tests\Results\Not Finished_x.csv" -> "c:\Test\Tests".
QString testsFolderOfRecordFile(const QString &recordPath);

} // namespace quorvin::results
