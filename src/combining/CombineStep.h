#pragma once

#include "testfiles/ExamSettings.h"
#include "testfiles/TestContent.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::combining {

// The combine window's work: the questions gathered so far, as one test.
struct WorkLists
{
    // Every gathered question in the order gathered, with its three texts as read, its given
    // wrong answers and closed choices (the numbers as read are not kept: the combined test is
    // numbered afresh).
    testfiles::TestContent gathered;
    // The exam settings of the tests gathered, in the order gathered.
    QList<testfiles::ExamSettings> GatheredExams;

    // The combined test's exam settings: those of the first test gathered when every test
    // gathered has the same ones, else none.
    testfiles::ExamSettings combinedExam() const;
    // Whether tests gathered have different exam settings, so the combined test has none.
    bool examSettingsDropped() const;

    void clear();
};

// What became of one listed test when it was read for a combine.
enum class SourceOutcome
{
    Gathered,   // a test: its question rows (perhaps none) were gathered
    Unreadable, // the file could not be opened
    NotATest,   // its first record is not a header beginning with "BOT"
    Incomplete, // it ends before a record holding "EOT": nothing of it was gathered
};

// Reads the test at drivePath once, up to the first record holding "EOT" in any field. A
// complete test's questions are appended to the gathered ones, advancing totalCount (their
// number), with their given wrong answers and closed choices; its exam settings (perhaps none)
// go to GatheredExams. The test's lines of other kinds are not carried over: they may speak of
// the test's own question numbers. Any other outcome leaves the lists and totalCount as they
// were.
SourceOutcome gatherTest(const QString &drivePath, WorkLists &lists, qsizetype &totalCount);

// Writes the gathered questions as the test cleanedName in the new-tests folder through the
// test file writer, numbered afresh from 1, their texts as read (a double quote, possible only in
// an unquoted field of a hand-made file, becomes a single quote as in every written test) (an
// existing file of that name is replaced only once the new one is complete), then a wrong-answer
// line for each gathered question with given wrong answers and a closed-choices line for each with
// closed choices, numbered by its place in the new test, and the settings lines of combinedExam().
// On failure, errorText says why.
bool writeCombinedTest(const QString &cleanedName, const WorkLists &lists, qsizetype totalCount,
                       QString *errorText = nullptr);

} // namespace quorvin::combining
