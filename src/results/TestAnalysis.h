#pragma once

#include "results/ItemAnalysis.h"
#include "results/StampReading.h"
#include "results/StoredRecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvin::results {

// The test file a record was taken from, as far as it can be found.
struct AnalysedTestFile
{
    QString drivePath; // "c:\Test\Tests\Capitals.csv"
    QList<QuestionText> questions;
};

// The test a results file's records were taken from: in the folder that holds the "Results"
// folder the file lies in, the first test file (by file name) whose header names the test.
// The results file is named as the program names files: a drive path, or a host path for a
// folder outside every drive. Nothing when the file lies in no "Results" folder or no test
// there has the name.
std::optional<AnalysedTestFile> findTestOfRecords(const QString &resultsFile,
                                                  const QString &testName);

// An item analysis of one test, from everything read: the counted attempts (countedAttempts),
// their items in the order of the test that the newest of them was taken from.
struct TestAnalysis
{
    ItemAnalysis analysis;
    std::optional<AnalysedTestFile> testFile;
};
TestAnalysis analyseTest(const QList<const StoredRecord *> &records, const QString &testName,
                         bool allAttempts, const StampReader &stamps);

} // namespace quorvin::results
