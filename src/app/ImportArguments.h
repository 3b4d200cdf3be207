#pragma once

#include "exchange/DelimitedColumns.h"
#include "exchange/ImportedTest.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::app {

// What follows --import: FILE, then in any order --name NAME, --columns ROLE,ROLE,... and
// --header yes|no|auto (the last two for delimited text).
struct ImportArguments
{
    QString file;
    QString name; // empty: proposed from the file
    exchange::ColumnChoice columns;
};

// Nothing, with the reason in error, when the operands are not understood.
std::optional<ImportArguments> parseImportArguments(const QStringList &operands, QString *error);

// What --import tells about each item of the file it left out: "FILE:LINE: left out: REASON".
// Scripts read these lines, as they read the report: both are English in every language.
QStringList leftOutLines(const QString &file, const exchange::ImportedTest &imported);

// What --import tells about a file read, before the test is written: each decision taken
// (header, key column, what each column was taken as), the repeated questions and the
// one-line account of questions and left-out items.
QStringList importReport(const QString &file, const exchange::ImportedTest &imported);

} // namespace quorvin::app
