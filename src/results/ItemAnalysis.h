#pragma once

#include "results/StampReading.h"
#include "results/StoredRecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvin::results {

// The student name of the program's own self-test run; its records are no attempts.
inline constexpr char SelfTestStudent[] = "self finish";

// The choice a row names when the student confirmed no answer: "(no answer)", in English as
// the analysis file writes it.
QString noAnswerChoice();
// A choice as a window shows it: the one for no answer in the user's language.
QString shownChoice(const QString &choice);

// The finished records of a test that an item analysis counts, oldest first. Records of the
// self-test are left out. Unless allAttempts, only each student's first attempt counts
// (students told apart by their names as written). Oldest means by the date-time text, read
// with the date forms in their fixed order; records whose text reads as the same moment keep
// their order by file and then their order in `records` (which holds each file's records in
// the order they stand in it). A date-time text no form reads comes after every one that
// reads.
QList<const StoredRecord *> countedAttempts(const QList<const StoredRecord *> &records,
                                            const QString &testName, bool allAttempts,
                                            const StampReader &stamps);

// A question as a test file holds it: what the records' rows show of it.
struct QuestionText
{
    QString stationary;
    QString question;
    bool operator==(const QuestionText &other) const = default;
};

// How often one choice of an item was shown and chosen.
struct ChoiceFigures
{
    QString choice;
    bool right = false;
    int shown = 0;                                // attempts whose four choices held it
    int chosen = 0;                               // attempts that confirmed it
    std::optional<double> chosenPercent;          // of the item's attempts
    std::optional<double> chosenWhenShownPercent; // of the attempts that showed it
    bool operator==(const ChoiceFigures &other) const = default;
};

// One item (a question by its stationary and fluid parts) over the attempts that hold it.
// Figures that cannot be had (a variance of 0, a single attempt) are empty.
struct ItemFigures
{
    int number = 0; // from 1, in the test's order
    QString stationary;
    QString question;
    QString correctAnswer; // the newest counted row's
    int attempts = 0;
    double facility = 0;
    std::optional<double> standardDeviation;
    std::optional<double> discrimination;
    std::optional<double> efficiency;
    bool flagged = false;
    int testRow = -1; // the question's place in the test file, from 0; -1 when it is not there
    QList<ChoiceFigures> choices; // right answer first, then by times chosen, shown and text
    bool operator==(const ItemFigures &other) const = default;
};

// The whole test over its counted attempts.
struct TestFigures
{
    QString test;
    int attempts = 0;
    std::optional<double> mean;
    std::optional<double> median;
    std::optional<double> standardDeviation;
    std::optional<double> internalConsistency; // Cronbach's alpha, in %
    std::optional<double> errorRatio;
    std::optional<double> standardError;
    bool operator==(const TestFigures &other) const = default;
};

struct ItemAnalysis
{
    TestFigures test;
    QList<ItemFigures> items;
    bool operator==(const ItemAnalysis &other) const = default;
};

// An item is flagged when it discriminates the wrong way or barely at all.
inline constexpr double LowestEfficiency = 15.0;

// The figures of the attempts (oldest first, as countedAttempts gives them). Items are
// numbered in the order of testOrder (the test file's questions), then those it does not hold
// in the order they first appear. A question asked twice in one attempt makes two items.
ItemAnalysis analyseItems(const QString &testName, const QList<const StoredRecord *> &attempts,
                          const QList<QuestionText> &testOrder = {});

} // namespace quorvin::results
