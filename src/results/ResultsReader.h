#pragma once

#include "results/StampReading.h"
#include "results/StoredRecord.h"
#include "testfiles/RecordReader.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace quorvin::results {

// Reads the results records of one file, one after the other, streaming: a file may hold
// several appended records, finished ("BOR") and unfinished (the number of questions) alike,
// in either encoding. Fields follow the test file reader's rules.
//
// Fields in double quotes keep their commas. A row of more than ten fields was written
// before fields holding a comma were quoted: the record keeps it with its number and result,
// its texts marked unreadable (RecordedRows::isReadable).
//
// A record that cannot be read (cut short, without its header or "EOR", with a row of fewer
// than ten fields, a score that is no number, a date-time text that is no date) is passed
// over with a short reason, and reading goes on with the next record; lines that belong to
// no record are passed over the same way. For a record that broke after its first line,
// `record` holds what that line says (without rows), so the caller can name it.
class ResultsReader
{
public:
    enum class Outcome
    {
        Record, // record holds the next record
        Broken, // something that is no record was passed over; problem says what
        End,    // the file has no more
    };

    // What kind of thing was passed over, for a Broken outcome.
    enum class Problem
    {
        CutShort,            // the record ends before its "EOR" (the file, or another record)
        RowWithoutTenFields, // a row of fewer than ten fields
        Other,               // no header, no record at all, a first line that does not read
    };

    ResultsReader(QIODevice *device, const StampReader &stamps);

    // record.file is left for the caller to fill.
    Outcome next(StoredRecord &record, QString &problem);
    Problem lastProblem() const { return m_problem; }

private:
    struct Line
    {
        QList<QString> fields;
        qsizetype count = 0;
    };
    enum class Take
    {
        Line,
        End,
        CutShort
    };

    Take take(Line &line);
    void putBack(const Line &line) { m_pending.prepend(line); }
    Outcome passOverStrayLines(QString &problem);
    Outcome readBody(StoredRecord &record, QString &problem);
    bool readFirstLine(const Line &first, StoredRecord &record, QString &problem) const;

    testfiles::RecordReader m_reader;
    const StampReader &m_stamps;
    QList<Line> m_pending; // lines read ahead, the next one first
    bool m_cutShort = false;
    Problem m_problem = Problem::Other;
    Line m_line; // the line being read; its fields keep their storage from line to line
};

} // namespace quorvin::results
