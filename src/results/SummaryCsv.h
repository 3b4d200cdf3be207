#pragma once

#include "results/AttemptSummary.h"

#include <QList>
#include <QString>

namespace quorvin::results {

// The summary of attempts as a spreadsheet reads it: a line of column names, then a line
// per attempt with the columns of the attempts list; every field in double quotes (a double
// quote inside doubled), lines ending in CR LF. Dates and times are written as
// "2021-11-05 09:08:07" and scores with a decimal point, which spreadsheets read everywhere.
QString summaryCsvText(const QList<AttemptSummary> &attempts);

// "c:\Test\Results\Summary_" + the date-time text + ".csv".
QString summaryFilePath(const QString &stampText);

} // namespace quorvin::results
