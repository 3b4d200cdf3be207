#include "testfiles/RecordReader.h"

#include "platform/FileText.h"
#include "platform/Services.h"

namespace quorvin::testfiles {
namespace {

constexpr qsizetype ChunkSize = 64 * 1024;

bool isBlank(int c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

} // namespace

RecordReader::RecordReader(QIODevice *device) : m_device(device) {}

bool RecordReader::fill()
{
    if (m_atEnd)
        return false;
    m_buffer = m_device->read(ChunkSize);
    m_position = 0;
    if (m_buffer.isEmpty()) {
        m_atEnd = true;
        return false;
    }
    return true;
}

int RecordReader::peek()
{
    if (m_position >= m_buffer.size() && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer.at(m_position));
}

int RecordReader::take()
{
    const int c = peek();
    if (c >= 0)
        ++m_position;
    return c;
}

void RecordReader::takeLineEnd(int first)
{
    if (first == '\r' && peek() == '\n')
        take();
}

void RecordReader::decideEncoding()
{
    // Called at the first byte above 127: everything before it reads the same either way.
    // Scan from here to the end for well-formed UTF-8, then come back.
    platform::Utf8Validator validator;
    validator.feed(m_buffer.constData() + m_position, m_buffer.size() - m_position);
    if (m_device->isSequential()) {
        m_utf8 = validator.isValid();
        return;
    }
    const qint64 readFrom = m_device->pos();
    while (!validator.failed()) {
        const QByteArray chunk = m_device->read(ChunkSize);
        if (chunk.isEmpty())
            break;
        validator.feed(chunk);
    }
    m_utf8 = validator.isValid();
    m_device->seek(readFrom);
}

QString RecordReader::decode(const QByteArray &bytes)
{
    if (!m_utf8)
        return QString::fromLatin1(bytes); // nothing above 127 seen so far
    return *m_utf8 ? QString::fromUtf8(bytes) : platform::FileText::decodeWindows1252(bytes);
}

RecordReader::FieldResult RecordReader::readField(QByteArray &bytes, bool firstOfRecord)
{
    bytes.clear();
    if (!m_started) {
        m_started = true;
        if (peek() == 0xEF) {
            decideEncoding();
            // Skip a byte-order mark of a UTF-8 file.
            if (*m_utf8 && m_buffer.mid(m_position, 3) == "\xEF\xBB\xBF")
                m_position += 3;
        }
    }

    for (;;) {
        int c = peek();
        while (isBlank(c)) {
            take();
            c = peek();
        }
        if (c < 0) {
            // A field cut off after a comma is an empty field; anything else ran out of data.
            if (m_lastSeparator == Separator::Comma) {
                m_lastSeparator = Separator::EndOfFile;
                return FieldResult::Ok;
            }
            return firstOfRecord ? FieldResult::EndOfData : FieldResult::Incomplete;
        }
        if (isLineEnd(c)) {
            take();
            takeLineEnd(c);
            if (m_lastSeparator == Separator::Comma) {
                m_lastSeparator = Separator::LineEnd;
                return FieldResult::Ok; // a line end right after a comma: empty field
            }
            m_lastSeparator = Separator::LineEnd; // a blank line: pass it over
            continue;
        }
        break;
    }

    auto append = [&](int c) {
        if (c >= 0x80 && !m_utf8) {
            --m_position;
            decideEncoding();
            ++m_position;
        }
        bytes.append(static_cast<char>(c));
        return bytes.size() <= MaxFieldBytes;
    };

    if (peek() == '"') {
        take();
        for (;;) {
            const int c = take();
            if (c < 0)
                return FieldResult::Incomplete; // no closing quote
            if (c == '"')
                break;
            if (!append(c))
                return FieldResult::Incomplete;
        }
        // Whatever stands between the closing quote and the next separator is dropped.
        for (;;) {
            const int c = take();
            if (c < 0) {
                m_lastSeparator = Separator::EndOfFile;
                return FieldResult::Ok;
            }
            if (c == ',') {
                m_lastSeparator = Separator::Comma;
                return FieldResult::Ok;
            }
            if (isLineEnd(c)) {
                takeLineEnd(c);
                m_lastSeparator = Separator::LineEnd;
                return FieldResult::Ok;
            }
        }
    }

    for (;;) {
        const int c = take();
        if (c < 0) {
            m_lastSeparator = Separator::EndOfFile;
            return FieldResult::Ok;
        }
        if (c == ',') {
            m_lastSeparator = Separator::Comma;
            return FieldResult::Ok;
        }
        if (isLineEnd(c)) {
            takeLineEnd(c);
            m_lastSeparator = Separator::LineEnd;
            return FieldResult::Ok;
        }
        if (!append(c))
            return FieldResult::Incomplete;
    }
}

RecordReader::Status RecordReader::next(Record &record)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i) {
        switch (readField(bytes, i == 0)) {
        case FieldResult::EndOfData:
            return Status::EndOfData;
        case FieldResult::Incomplete:
            return Status::Incomplete;
        case FieldResult::Ok:
            record[i] = decode(bytes);
            break;
        }
    }
    return Status::Ok;
}

std::optional<Record> readFirstRecord(const QString &drivePath)
{
    const auto device = platform::services().files->openRead(drivePath);
    if (!device)
        return std::nullopt;
    RecordReader reader(device.get());
    Record record;
    if (reader.next(record) != RecordReader::Status::Ok)
        return std::nullopt;
    return record;
}

} // namespace quorvin::testfiles
