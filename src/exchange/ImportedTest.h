#pragma once

#include "exchange/DelimitedColumns.h"
#include "testfiles/TestContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::exchange {

// One question brought in from another program's file, as plain text a test can hold (no
// double quotes, no line breaks). The whole question is in its fluid part and the stationary
// part is empty, except for the pairs of a matching question: there the stationary part is the
// question's text followed by a blank, the lead-in shared by its pairs, and the fluid part the
// pair's left side.
struct ImportedQuestion
{
    testfiles::TestQuestion question;
    qsizetype line = 0; // the line in the source file where the question begins (1-based)
};

// A question or entry that was not imported, with the line it begins on and why.
struct LeftOutItem
{
    qsizetype line = 0;
    QString reason;        // in English, as the command line writes it for scripts
    ImportText reasonText; // the reason as a window shows it, in the user's language
};

struct ImportedTest
{
    // The format's name in the table of formats (Formats.h: "GIFT", "Aiken", "Moodle XML",
    // "kvtml", "Delimited text"): a window shows it translated in ImportText::Context, where the
    // last is marked.
    QString format;
    QString title; // the file's own title, if it has one
    QList<ImportedQuestion> questions;
    QList<LeftOutItem> leftOut; // every question/entry not imported, with its line and reason
    QString error;              // non-empty: nothing read (another kind of file, empty, broken XML)
    ImportText errorText;       // the error as a window shows it; error is its English
    QStringList notes;          // what the reader found and chose, one line each, in English
    std::optional<ColumnLayout> columns; // delimited text: the layout it was read with

    void fail(const ImportText &why)
    {
        errorText = why;
        error = why.english();
    }
};

// The imported questions as a test of that name, each question as it was read.
testfiles::TestContent testContentOf(const ImportedTest &imported, const QString &name);

// Detects the format by content first, then by the file name's ending, with the signs of the
// table of formats (Formats.h).
// Delimited text is read with the columns chosen (by default found from the rows).
ImportedTest importQuestions(const QByteArray &bytes, const QString &fileName,
                             const ColumnChoice &columns = {});
// Reads a file from the host path (bounded size) and imports it; error set when unreadable.
ImportedTest importQuestionsFromFile(const QString &hostPath, const ColumnChoice &columns = {});
// The file's bytes (bounded size), or an error.
std::optional<QByteArray> importFileBytes(const QString &hostPath, ImportText *error);

} // namespace quorvin::exchange
