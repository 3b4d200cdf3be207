#pragma once

#include "results/StoredRecord.h"
#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::results {

// A test needs six questions to be taken.
inline constexpr int PracticeQuestionCount = 6;

// The questions of a practice test made from a record: its wrong ones first, in the order
// asked; then, while there are fewer than six, its right ones in the order asked; then,
// for a record of an unfinished run, the ones not yet answered. Numbered "1" to "N"; each
// double quote becomes a single quote, as the test creator writes fields.
QList<testfiles::Record> practiceQuestions(const StoredRecord &record);

// "Capitals - practice for Bo", before the cleaning every new test's name gets.
QString practiceTestName(const StoredRecord &record);

// Writes the practice test as the test creator writes a new test: the name cleaned, into
// "c:\Test\Tests\NewTest", an existing file of that name replaced once the new one is
// complete. Sets drivePath to the file; on failure errorText says why.
bool writePracticeTest(const StoredRecord &record, QString *drivePath,
                       QString *errorText = nullptr);

} // namespace quorvin::results
