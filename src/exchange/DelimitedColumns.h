#pragma once

#include "exchange/ImportText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What each column of delimited text holds, and whether its first row is a header. A bank
// laid out as "Question,Answer 1,Answer 2,Answer 3,correct" keys each row by the number in
// its last column; reading it as question, answer, wrong answers would mark wrong answers
// right. The layout is found from the rows themselves, and a teacher may give it instead.
namespace quorvin::exchange {

enum class ColumnRole
{
    Question,   // the question (several such columns are joined with a blank)
    Stationary, // a lead-in shared by the questions, shown before the question
    Answer,     // the right answer
    Wrong,      // a given wrong answer
    Choice,     // an answer a key column may name: the named one is right, the others wrong
    Key,        // the number (1, 2, ...) or letter (A, B, ...) of the right choice column
    Ignore,     // not read
};

enum class HeaderRow
{
    Auto, // a header when every filled cell of the first row is a column word
    Yes,
    No,
};

// The names the command line and the window use: "question", "stationary", "answer",
// "wrong", "choice", "key", "ignore".
QStringList columnRoleNames();
QString columnRoleName(ColumnRole role);
std::optional<ColumnRole> columnRoleNamed(const QString &name);
// "question,choice,choice,key" as roles; nothing when a name is unknown or the list empty.
std::optional<QList<ColumnRole>> columnRolesNamed(const QString &list);
std::optional<HeaderRow> headerRowNamed(const QString &name); // "yes", "no", "auto"

// How delimited text is read: what the teacher gave, the rest found from the rows.
struct ColumnChoice
{
    HeaderRow header = HeaderRow::Auto;
    QList<ColumnRole> roles; // empty: found from the rows
};

// The layout a file is read with, and why.
struct ColumnLayout
{
    bool header = false;
    QList<ColumnRole> roles;     // one per column
    QStringList heads;           // the header's cells when there is a header
    QStringList sample;          // the first row read as a question, to show what a column holds
    QList<ImportText> decisions; // what was found or given, in words, one line each
    ImportText error;            // non-empty: the given roles cannot be read (no question...)
};

// What a header cell names: the column word's role (Answer for the answer and choice
// words, Key for the key words), or nothing when the cell is no column word. Case and
// trailing digits are ignored.
std::optional<ColumnRole> headerWordRole(const QString &cell);

// The layout of rows of fields (already test text). Only the first rows are looked at as
// far as the key column needs: every row, as one value that names no choice betrays it.
ColumnLayout columnLayout(const QList<QStringList> &rows, const ColumnChoice &choice);

// The 0-based choice a key value names ("2" or "b" -> 1), or -1 when it names none of the
// `choices` columns.
qsizetype keyedChoice(const QString &value, qsizetype choices);

} // namespace quorvin::exchange
