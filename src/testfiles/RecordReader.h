#pragma once

#include "platform/FileText.h"
#include "testfiles/Record.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvin::testfiles {

// Reads test files four fields at a time, streaming, so a file of any size is read in
// bounded memory.
//
// Fields are separated by commas and line ends (CR LF, LF or a lone CR) alike; blanks before
// a field are skipped; a quoted field runs to the next double quote and keeps its commas,
// blanks and line breaks; an unquoted field runs to the next comma or line end and keeps its
// exact text, trailing blanks included. Characters between a closing quote and the next
// separator are dropped. A blank line between fields is passed over.
//
// The text is decoded as UTF-8 when the file's bytes are valid UTF-8 (a byte-order mark is
// skipped) and as Windows-1252 otherwise.
class RecordReader
{
public:
    enum class Status
    {
        Ok,         // a record of four fields was read
        EndOfData,  // the file ended cleanly before a new record began
        Incomplete, // the file ended inside a record or a quoted field, or a field is too long
    };

    // Fields longer than this many bytes make the file unreadable as a test.
    static constexpr qsizetype MaxFieldBytes = 1024 * 1024;

    explicit RecordReader(QIODevice *device);

    Status next(Record &record);

    // Reads the fields of one line by the same field rules: fields up to the next line end
    // (a quoted field may run over one). Keeps the first maxFields of them in fields and
    // counts them all in fieldCount. Blank lines before it are passed over.
    Status nextLine(QList<QString> &fields, qsizetype &fieldCount, qsizetype maxFields = 64);

    // --- Reading a whole test in one pass ----------------------------------------------------
    // Counts the line ends of the bytes as they go by and checks them for well-formed UTF-8, for
    // lineOfMark() and wholeFileIsUtf8(); with keepBytes, keeps a copy of them for takenBytes().
    // Off unless asked for before the first read: it costs a look at every byte.
    void keepTally(bool keepBytes = false);
    // Remembers where the reader stands (where the next record begins), for lineOfMark().
    void markHere();
    // The 1-based line of the place markHere() remembered, a record's line: when the record
    // before it ended at a comma, the line after the one that record ended on.
    qsizetype lineOfMark();
    // The bytes taken so far.
    qint64 bytesTaken() const { return m_bufferStart + m_position; }
    // After a record that ended at a comma, takes what is left of its line, line end and all.
    void finishLine();
    // With keepBytes: every byte taken so far.
    QByteArray takenBytes() const;
    // Takes every byte not taken yet, to the end of the file.
    QByteArray takeRest();
    // With the tally kept and the rest taken: whether every byte of the file is well-formed
    // UTF-8 (a byte-order mark included).
    bool wholeFileIsUtf8() const;

private:
    enum class Separator
    {
        None,
        Comma,
        LineEnd,
        EndOfFile
    };
    enum class FieldResult
    {
        Ok,
        EndOfData,
        Incomplete
    };

    // What the reading of a record makes of a field's result.
    static Status statusOf(FieldResult result);
    FieldResult readField(QString &out, bool firstOfRecord);
    FieldResult readQuoted(QString &out);
    FieldResult readUnquoted(QString &out);
    bool fill();
    // The next byte (0 to 255) without taking it, or -1 at the end of the file.
    int peek()
    {
        if (m_position < m_buffer.size())
            return static_cast<unsigned char>(m_buffer.constData()[m_position]);
        return fill() ? static_cast<unsigned char>(m_buffer.constData()[m_position]) : -1;
    }
    void takeLineEnd(char first);
    bool gather(const char *begin, qsizetype length);
    void finishField(QString &out, const char *begin, qsizetype length);
    void noteHighBytes(const char *begin, qsizetype length);
    void decideEncoding(qsizetype fromPosition);

    // The line ends and UTF-8 check of the bytes gone by, for a whole test read in one pass.
    struct Tally
    {
        bool keepBytes = false;
        QByteArray kept;              // every byte before the buffer, with keepBytes
        qsizetype lineEnds = 0;       // line ends before the buffer
        bool afterCr = false;         // the byte before the buffer is a CR
        platform::Utf8Validator utf8; // every byte before the buffer
        qint64 mark = 0;              // where markHere() stood
        bool markAfterComma = false;  // the record before the mark ended at a comma
        qsizetype markLineEnds = -1;  // line ends before the mark, once its buffer is gone
    };
    void tallyBuffer();
    // The line ends before the buffer and in its first `length` bytes.
    qsizetype lineEndsBefore(qsizetype length) const;
    static qsizetype countLineEnds(const char *begin, qsizetype length, bool &afterCr);

    QIODevice *m_device;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0; // the place in the file of the buffer's first byte
    qsizetype m_position = 0;
    bool m_atEnd = false;
    Separator m_lastSeparator = Separator::None;
    std::optional<bool> m_utf8; // decided at the first byte above 127
    bool m_started = false;
    QByteArray m_field; // the start of a field that runs on into the next chunk
    bool m_fieldIsAscii = true;
    std::unique_ptr<Tally> m_tally;
};

// Reads the first record of a file: the picker's and combine window's test for a header.
// Returns nothing when the file cannot be opened or ends before four fields.
std::optional<Record> readFirstRecord(const QString &drivePath);
std::optional<Record> readFirstRecord(QIODevice &device);

} // namespace quorvin::testfiles
