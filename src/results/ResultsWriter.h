#pragma once

#include "results/RecordText.h"

#include <QList>
#include <QString>

namespace quorvin::results {

// One results record as plain values: where it goes and what it says.
struct ResultsRecord
{
    QString folder;         // the results folder, ending with a backslash
    QString fileNamePrefix; // put before the file name ("Not Finished_"), or empty
    QString firstField;     // "BOR" for a finished run
    QString testName;
    QString studentName;
    QString scoreText; // "83.33"
    QString stampText; // the date-time text fit for a file name
    QList<RecordRow> rows;
};

// The results file the record goes to: the folder, the prefix and the results file name.
QString resultsPathOf(const ResultsRecord &record);

// The record's text as it is written: its first line, the header, the rows and "EOR".
QString recordTextOf(const ResultsRecord &record);

// Appends the whole record to its results file in one write, creating the file when missing.
// False, with the reason in `error`, when it cannot be written.
bool appendResultsRecord(const ResultsRecord &record, QString *error);

} // namespace quorvin::results
