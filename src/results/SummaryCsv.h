#pragma once

#include "results/AttemptSummary.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvin::results {

// The summary of attempts as a spreadsheet reads it: a line of column names, then a line
// per attempt with the columns of the attempts list; every field in double quotes (a double
// quote inside doubled), lines ending in CR LF. Dates and times are written as
// "2021-11-05 09:08:07" and scores with a decimal point, which spreadsheets read everywhere.
QString summaryCsvText(const QList<AttemptSummary> &attempts);

// Whether a file beginning with these bytes is such a summary: its first line is the line of
// column names, each in double quotes (in either encoding, after a byte-order mark if any).
bool isSummaryStart(QByteArray start);

// "c:\Test\Results\Summary_" + the date-time text + ".csv".
QString summaryFilePath(const QString &stampText);

} // namespace quorvin::results
