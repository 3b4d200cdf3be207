#pragma once

#include "testfiles/Record.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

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

    // Whether nothing but blanks, tabs and line ends follows what has been read. Takes the rest
    // of the file: a caller asks it once it has read every record it wants.
    bool restIsBlank();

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

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atEnd = false;
    Separator m_lastSeparator = Separator::None;
    std::optional<bool> m_utf8; // decided at the first byte above 127
    bool m_started = false;
    QByteArray m_field; // the start of a field that runs on into the next chunk
    bool m_fieldIsAscii = true;
};

// Reads the first record of a file: the picker's and combine window's test for a header.
// Returns nothing when the file cannot be opened or ends before four fields.
std::optional<Record> readFirstRecord(const QString &drivePath);

} // namespace quorvin::testfiles
