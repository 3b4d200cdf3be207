#pragma once

#include "results/StoredRecord.h"
#include "testfiles/Record.h"
#include "testfiles/TestContent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::results {

// A test needs six questions to be taken.
inline constexpr int PracticeQuestionCount = 6;

// The questions of a practice test made from a record: its wrong ones first, in the order
// asked (those an exam's time ran out on among them, as the score counts them); then, while there
// are fewer than six, its right ones in the order asked; then, for a record of an unfinished run,
// the ones not yet answered. Numbered "1" to "N", their texts as the record holds them (the test
// writer makes double quotes single as it writes them).
QList<testfiles::Record> practiceQuestions(const StoredRecord &record);

// "Capitals - practice for Bo", before the cleaning every new test's name gets.
QString practiceTestName(const StoredRecord &record);

// The record's questions that have given wrong answers, as the test the record was made from
// holds them (wrong answers and closed choices): a test of the record's name in the folder that
// holds the record's "Results" folder or in one of that folder's folders (where the program
// puts the results of a test picked there). By the question's stationary part, fluid part and
// answer, joined by "\n".
QHash<QString, testfiles::TestQuestion> questionsWithWrongAnswers(const StoredRecord &record);

// Writes the practice test as the test creator writes a new test: the name cleaned, into
// "c:\Test\Tests\NewTest", an existing file of that name replaced once the new one is
// complete. Questions that have given wrong answers in the test the record was made from keep
// them, and their closed choices, in the lines after the end line. Sets drivePath to the file; on
// failure errorText says why.
bool writePracticeTest(const StoredRecord &record, QString *drivePath,
                       QString *errorText = nullptr);

} // namespace quorvin::results
