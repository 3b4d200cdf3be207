#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quorvin::results {

// The ten columns of a record's rows, as its header line names them.
enum RowColumn
{
    QuestionNumberColumn,
    ResultColumn,
    StationaryColumn,
    QuestionColumn,
    CorrectAnswerColumn,
    AnswerChosenColumn,
    Choice1Column,
    Choice2Column,
    Choice3Column,
    Choice4Column,
    RowColumnCount
};

// The header line's names: "Question #", "Result", ..., "Choice 4", in English as every record
// has them in every language.
const QStringList &rowColumnNames();
// The same names as a window's table header shows them, in the user's language.
QStringList rowColumnTitles();

// The rows of one record as it holds them, ten texts a row, kept in one string: a record
// browser holds tens of thousands of records, and one string a record costs far less than
// one a field.
class RecordedRows
{
public:
    qsizetype count() const { return m_ends.size() / RowColumnCount; }
    QStringView field(qsizetype row, int column) const;
    QString text(qsizetype row, int column) const { return field(row, column).toString(); }

    // The result field says whether a confirmed answer was right; it is empty for a
    // question not yet answered.
    bool isWrong(qsizetype row) const { return field(row, ResultColumn) == u"Wrong"; }
    bool isCorrect(qsizetype row) const { return field(row, ResultColumn) == u"Correct"; }
    // A question with a confirmed answer. An exam whose time ran out records each question
    // left unanswered as "Wrong" with no answer chosen: it counts wrong in the score, but it
    // was not answered. (A right answer may be empty: a question whose own answer is empty.)
    // A row whose texts cannot be read goes by its result alone.
    bool isAnswered(qsizetype row) const;

    // A row whose texts cannot be told apart (written unquoted with a comma in a text, as
    // records once were): it keeps its number and its result; its texts are empty.
    bool isReadable(qsizetype row) const { return !m_unreadable.contains(quint32(row)); }
    qsizetype unreadableCount() const { return m_unreadable.size(); }

    // Appends a row of exactly RowColumnCount fields.
    void append(const QList<QString> &fields);
    // Appends a row of which only the number and the result can be read.
    void appendUnreadable(const QString &number, const QString &result);

    bool operator==(const RecordedRows &other) const = default;

private:
    QString m_text;
    QList<quint32> m_ends;       // where each field ends in m_text
    QList<quint32> m_unreadable; // rows whose texts are not known, ascending
};

// One results record read back: its first line taken apart and its rows.
struct StoredRecord
{
    bool finished = false; // "BOR"; an unfinished record begins with its number of questions
    QString scoreText;     // as written, without " %"; empty before any answer was confirmed
    std::optional<double> score;
    QString student;
    QString stampText; // as written: "11-5-2021_9 08 07_AM"
    QDateTime stamp;   // the same, read back as a date and time
    QString testName;
    RecordedRows rows;
    QString file; // the file it was read from, as the program names files

    int answered() const;
    int questions() const { return int(rows.count()); }
    // No test name and no question: what "Save Test" writes before any test is loaded. It
    // is no attempt.
    bool holdsNoTest() const;

    bool operator==(const StoredRecord &other) const = default;
};

} // namespace quorvin::results
