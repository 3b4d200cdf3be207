#include "testfiles/RecordReader.h"

#include "platform/FileText.h"
#include "platform/Services.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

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

bool allAscii(const char *begin, qsizetype length)
{
    // One pass without an early exit, so the compiler can vectorise it: fields are short and
    // almost always plain ASCII.
    unsigned char seen = 0;
    for (qsizetype i = 0; i < length; ++i)
        seen |= static_cast<unsigned char>(begin[i]);
    return seen < 0x80;
}

qsizetype firstHighByte(const char *begin, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(begin[i]) >= 0x80)
            return i;
    }
    return -1;
}

bool sameText(const QString &text, const char *ascii, qsizetype length)
{
    if (text.size() != length)
        return false;
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < length; ++i) {
        if (chars[i].unicode() != static_cast<uchar>(ascii[i]))
            return false;
    }
    return true;
}

// Widens ASCII bytes into a string, reusing its storage: callers read record after record
// into one Record, so after the first few records this allocates nothing. A caller that
// kept the last field shares its storage; that field is left alone and a fresh string made,
// unless it holds the same text (a test's rows often repeat their stationary part), which
// is then shared once more.
void widenAscii(QString &out, const char *begin, qsizetype length)
{
    if (out.isDetached())
        out.resize(length);
    else if (sameText(out, begin, length))
        return;
    else
        out = QString(length, Qt::Uninitialized);
    QChar *target = out.data();
    for (qsizetype i = 0; i < length; ++i)
        target[i] = QChar(static_cast<uchar>(begin[i]));
}

// The common case of widenAscii in one pass: a string of the caller's own (not shared) takes
// the bytes, widened while they are checked for a byte above 127. Returns false, the string
// half written, when the string is shared or a byte is above 127: the caller then goes the
// general way, which writes the whole string anew.
[[gnu::always_inline]] inline bool widenIfAscii(QString &out, const char *begin, qsizetype length)
{
    if (!out.isDetached())
        return false;
    if (out.size() != length)
        out.resize(length);
    char16_t *target = reinterpret_cast<char16_t *>(out.data());
    // Fields are short: eight bytes at a time, then the rest in steps of four, two and one,
    // rather than a loop whose start-up costs more than a short field.
    quint64 seen = 0;
    qsizetype i = 0;
    for (; length - i >= 8; i += 8) {
        quint64 word;
        std::memcpy(&word, begin + i, 8);
        seen |= word;
        for (int k = 0; k < 8; ++k)
            target[i + k] = static_cast<unsigned char>(begin[i + k]);
    }
    if (length - i >= 4) {
        quint32 word;
        std::memcpy(&word, begin + i, 4);
        seen |= word;
        for (int k = 0; k < 4; ++k)
            target[i + k] = static_cast<unsigned char>(begin[i + k]);
        i += 4;
    }
    if (length - i >= 2) {
        quint16 word;
        std::memcpy(&word, begin + i, 2);
        seen |= word;
        target[i] = static_cast<unsigned char>(begin[i]);
        target[i + 1] = static_cast<unsigned char>(begin[i + 1]);
        i += 2;
    }
    if (i < length) {
        seen |= static_cast<unsigned char>(begin[i]);
        target[i] = static_cast<unsigned char>(begin[i]);
    }
    return (seen & 0x8080808080808080ULL) == 0;
}

// Feeds bytes to a UTF-8 check; a run of plain ASCII between whole characters needs no look
// byte by byte.
void feedUtf8Check(platform::Utf8Validator &check, const char *begin, qsizetype length)
{
    if (check.isValid() && allAscii(begin, length))
        return;
    check.feed(begin, length);
}

// Decodes a field's UTF-8 bytes keeping a leading U+FEFF: only the file's first bytes can
// be a byte-order mark, and that one is skipped before any field is read.
QString decodeUtf8Field(const char *bytes, qsizetype size)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, size));
}

} // namespace

RecordReader::RecordReader(QIODevice *device) : m_device(device) {}

void RecordReader::keepTally(bool keepBytes)
{
    m_tally = std::make_unique<Tally>();
    m_tally->keepBytes = keepBytes;
}

qsizetype RecordReader::countLineEnds(const char *begin, qsizetype length, bool &afterCr)
{
    // A CR is a line end; so is an LF, unless it completes a CR LF: CRs and LFs less the pairs.
    // Every byte of a test passes here, so the bytes go in blocks of a fixed size, each counted
    // in byte-sized sums, a loop the compiler turns into vector code.
    if (length <= 0)
        return 0;
    constexpr qsizetype Block = 240; // a byte-sized sum of a block cannot overflow
    qsizetype count = afterCr && begin[0] == '\n' ? -1 : 0;
    qsizetype i = 0;
    for (; length - i > Block; i += Block) {
        const char *block = begin + i;
        unsigned char crs = 0;
        unsigned char lfs = 0;
        unsigned char pairs = 0;
        for (qsizetype k = 0; k < Block; ++k) {
            crs += block[k] == '\r';
            lfs += block[k] == '\n';
            pairs += (block[k] == '\r') & (block[k + 1] == '\n'); // block[Block] is in the buffer
        }
        count += qsizetype(crs) + qsizetype(lfs) - qsizetype(pairs);
    }
    for (; i < length; ++i) {
        const char c = begin[i];
        count += (c == '\r') + (c == '\n') - (c == '\r' && i + 1 < length && begin[i + 1] == '\n');
    }
    afterCr = begin[length - 1] == '\r';
    return count;
}

qsizetype RecordReader::lineEndsBefore(qsizetype length) const
{
    bool afterCr = m_tally->afterCr;
    return m_tally->lineEnds + countLineEnds(m_buffer.constData(), length, afterCr);
}

void RecordReader::tallyBuffer()
{
    // The buffer is about to make way for the next chunk.
    Tally &tally = *m_tally;
    const char *begin = m_buffer.constData();
    if (tally.markLineEnds < 0 && tally.mark < m_bufferStart + m_buffer.size())
        tally.markLineEnds = lineEndsBefore(qsizetype(tally.mark - m_bufferStart));
    tally.lineEnds += countLineEnds(begin, m_buffer.size(), tally.afterCr);
    feedUtf8Check(tally.utf8, begin, m_buffer.size());
    if (tally.keepBytes)
        tally.kept += m_buffer;
}

void RecordReader::markHere()
{
    if (!m_tally)
        return;
    m_tally->mark = bytesTaken();
    m_tally->markAfterComma = m_lastSeparator == Separator::Comma;
    m_tally->markLineEnds = -1;
}

qsizetype RecordReader::lineOfMark()
{
    const Tally &tally = *m_tally;
    qsizetype before = tally.markLineEnds >= 0
                           ? tally.markLineEnds
                           : lineEndsBefore(qsizetype(tally.mark - m_bufferStart));
    // A record that ended at a comma leaves the rest of its line to the next one, which counts
    // as beginning on the line after it, once that line has an end.
    if (tally.markAfterComma && lineEndsBefore(m_position) > before)
        ++before;
    return before + 1;
}

void RecordReader::finishLine()
{
    if (m_lastSeparator != Separator::Comma)
        return;
    for (;;) {
        const int c = peek();
        if (c < 0)
            break;
        ++m_position;
        if (c == '\n')
            break;
        if (c == '\r') {
            takeLineEnd('\r');
            break;
        }
    }
    m_lastSeparator = Separator::LineEnd;
}

QByteArray RecordReader::takenBytes() const
{
    return m_tally->kept + m_buffer.left(m_position);
}

QByteArray RecordReader::takeRest()
{
    const qsizetype fromBuffer = m_buffer.size() - m_position;
    QByteArray rest = m_buffer.mid(m_position);
    // A device may hand out fewer bytes than asked for at each read.
    while (!m_atEnd) {
        const qsizetype held = rest.size();
        rest.resize(held + ChunkSize);
        const qint64 got = m_device->read(rest.data() + held, ChunkSize);
        rest.resize(held + std::max<qsizetype>(qsizetype(got), 0));
        m_atEnd = got <= 0;
    }
    if (m_tally) {
        feedUtf8Check(m_tally->utf8, m_buffer.constData(), m_buffer.size());
        feedUtf8Check(m_tally->utf8, rest.constData() + fromBuffer, rest.size() - fromBuffer);
    }
    m_position = m_buffer.size();
    m_atEnd = true;
    return rest;
}

bool RecordReader::wholeFileIsUtf8() const
{
    return m_tally->utf8.isValid();
}

bool RecordReader::fill()
{
    if (m_atEnd)
        return false;
    if (m_tally)
        tallyBuffer();
    m_bufferStart += m_buffer.size();
    // Read into the buffer's own storage, so one allocation serves every chunk of the file.
    if (m_buffer.capacity() < ChunkSize)
        m_buffer = QByteArray(ChunkSize, Qt::Uninitialized);
    else
        m_buffer.resize(ChunkSize);
    const qint64 got = m_device->read(m_buffer.data(), ChunkSize);
    m_buffer.resize(got > 0 ? qsizetype(got) : 0);
    m_position = 0;
    if (m_buffer.isEmpty()) {
        m_atEnd = true;
        return false;
    }
    return true;
}

[[gnu::always_inline]] inline void RecordReader::takeLineEnd(char first)
{
    if (first == '\r' && peek() == '\n')
        ++m_position;
}

void RecordReader::decideEncoding(qsizetype fromPosition)
{
    // Called at the first byte above 127: everything before it reads the same either way.
    // Scan from there to the end for well-formed UTF-8, then come back.
    platform::Utf8Validator validator;
    validator.feed(m_buffer.constData() + fromPosition, m_buffer.size() - fromPosition);
    if (m_device->isSequential()) {
        m_utf8 = validator.isValid();
        return;
    }
    const qint64 readFrom = m_device->pos();
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    while (!validator.failed()) {
        const qint64 got = m_device->read(chunk.data(), ChunkSize);
        if (got <= 0)
            break;
        validator.feed(chunk.constData(), got);
    }
    m_utf8 = validator.isValid();
    m_device->seek(readFrom);
}

void RecordReader::noteHighBytes(const char *begin, qsizetype length)
{
    if (allAscii(begin, length))
        return;
    const qsizetype high = firstHighByte(begin, length);
    if (high < 0)
        return;
    m_fieldIsAscii = false;
    if (!m_utf8)
        decideEncoding(begin - m_buffer.constData() + high);
}

bool RecordReader::gather(const char *begin, qsizetype length)
{
    noteHighBytes(begin, length);
    m_field.append(begin, length);
    return m_field.size() <= MaxFieldBytes;
}

[[gnu::always_inline]] inline void RecordReader::finishField(QString &out, const char *begin,
                                                             qsizetype length)
{
    // The field's last bytes lie in the current chunk; decode before the chunk can change.
    if (m_field.isEmpty() && m_fieldIsAscii && widenIfAscii(out, begin, length))
        return; // the field lies whole in this chunk and is plain ASCII: nearly every field
    noteHighBytes(begin, length);
    const char *bytes = begin;
    qsizetype size = length;
    if (!m_field.isEmpty()) {
        m_field.append(begin, length);
        bytes = m_field.constData();
        size = m_field.size();
    }
    if (m_fieldIsAscii)
        widenAscii(out, bytes, size);
    else if (*m_utf8)
        out = decodeUtf8Field(bytes, size);
    else
        out = platform::FileText::decodeWindows1252(QByteArray(bytes, size));
}

[[gnu::always_inline]] inline RecordReader::FieldResult RecordReader::readQuoted(QString &out)
{
    // The opening quote is taken; the field runs to the next double quote.
    for (;;) {
        if (m_position >= m_buffer.size() && !fill())
            return FieldResult::Incomplete; // no closing quote
        const char *begin = m_buffer.constData() + m_position;
        const qsizetype available = m_buffer.size() - m_position;
        const auto *quote = static_cast<const char *>(std::memchr(begin, '"', size_t(available)));
        if (!quote) {
            if (!gather(begin, available))
                return FieldResult::Incomplete;
            m_position += available;
            continue;
        }
        if (m_field.size() + (quote - begin) > MaxFieldBytes)
            return FieldResult::Incomplete;
        finishField(out, begin, quote - begin);
        m_position += quote - begin + 1;
        break;
    }
    // Whatever stands between the closing quote and the next separator is dropped. Nearly
    // always the separator follows at once.
    if (m_position < m_buffer.size() && m_buffer.constData()[m_position] == ',') {
        ++m_position;
        m_lastSeparator = Separator::Comma;
        return FieldResult::Ok;
    }
    for (;;) {
        const int c = peek();
        if (c < 0) {
            m_lastSeparator = Separator::EndOfFile;
            return FieldResult::Ok;
        }
        ++m_position;
        if (c == ',') {
            m_lastSeparator = Separator::Comma;
            return FieldResult::Ok;
        }
        if (isLineEnd(c)) {
            takeLineEnd(char(c));
            m_lastSeparator = Separator::LineEnd;
            return FieldResult::Ok;
        }
    }
}

RecordReader::FieldResult RecordReader::readUnquoted(QString &out)
{
    // The field runs to the next comma or line end, and keeps its exact text.
    for (;;) {
        if (m_position >= m_buffer.size() && !fill()) {
            finishField(out, nullptr, 0);
            m_lastSeparator = Separator::EndOfFile;
            return FieldResult::Ok;
        }
        const char *begin = m_buffer.constData() + m_position;
        const char *end = m_buffer.constData() + m_buffer.size();
        const char *scan = begin;
        while (scan < end && *scan != ',' && *scan != '\r' && *scan != '\n')
            ++scan;
        if (scan == end) {
            if (!gather(begin, scan - begin))
                return FieldResult::Incomplete;
            m_position += scan - begin;
            continue;
        }
        if (m_field.size() + (scan - begin) > MaxFieldBytes)
            return FieldResult::Incomplete;
        finishField(out, begin, scan - begin);
        const char separator = *scan;
        m_position += scan - begin + 1;
        if (separator == ',') {
            m_lastSeparator = Separator::Comma;
        } else {
            takeLineEnd(separator);
            m_lastSeparator = Separator::LineEnd;
        }
        return FieldResult::Ok;
    }
}

// The steps of one field (readField, readQuoted, finishField, widenIfAscii, takeLineEnd) are
// inlined into next() and nextLine(): they run once per field, and as calls they cost about a
// quarter of the reader's instructions.
[[gnu::always_inline]] inline RecordReader::FieldResult RecordReader::readField(QString &out,
                                                                                bool firstOfRecord)
{
    if (!m_field.isEmpty())
        m_field.resize(0); // keeps its storage for the next long field
    m_fieldIsAscii = true;
    if (!m_started) {
        m_started = true;
        if (peek() == 0xEF) {
            // A device may hand out fewer bytes than asked for: have the whole mark at hand.
            while (m_buffer.size() - m_position < 3 && !m_atEnd) {
                const QByteArray more = m_device->read(ChunkSize);
                m_atEnd = more.isEmpty();
                m_buffer.append(more);
            }
            decideEncoding(m_position);
            // Skip the byte-order mark of a UTF-8 file.
            if (*m_utf8 && m_buffer.mid(m_position, 3) == "\xEF\xBB\xBF")
                m_position += 3;
        }
    }

    for (;;) {
        int c = peek();
        while (isBlank(c)) {
            ++m_position;
            c = peek();
        }
        if (c < 0) {
            // A field cut off after a comma is an empty field; anything else ran out of data.
            if (m_lastSeparator == Separator::Comma) {
                out.clear();
                m_lastSeparator = Separator::EndOfFile;
                return FieldResult::Ok;
            }
            return firstOfRecord ? FieldResult::EndOfData : FieldResult::Incomplete;
        }
        if (isLineEnd(c)) {
            ++m_position;
            takeLineEnd(char(c));
            if (m_lastSeparator == Separator::Comma) {
                out.clear();
                m_lastSeparator = Separator::LineEnd;
                return FieldResult::Ok; // a line end right after a comma: an empty field
            }
            m_lastSeparator = Separator::LineEnd; // a blank line: pass it over
            continue;
        }
        if (c == '"') {
            ++m_position;
            return readQuoted(out);
        }
        return readUnquoted(out);
    }
}

RecordReader::Status RecordReader::statusOf(FieldResult result)
{
    switch (result) {
    case FieldResult::EndOfData:
        return Status::EndOfData;
    case FieldResult::Incomplete:
        return Status::Incomplete;
    case FieldResult::Ok:
        break;
    }
    return Status::Ok;
}

RecordReader::Status RecordReader::next(Record &record)
{
    for (int i = 0; i < 4; ++i) {
        const FieldResult result = readField(record[i], i == 0);
        if (result != FieldResult::Ok)
            return statusOf(result);
    }
    return Status::Ok;
}

RecordReader::Status RecordReader::nextLine(QList<QString> &fields, qsizetype &fieldCount,
                                            qsizetype maxFields)
{
    fieldCount = 0;
    QString spare; // fields past the kept ones are read and let go
    for (;;) {
        if (fieldCount < maxFields && fieldCount >= fields.size())
            fields.append(QString());
        QString &out = fieldCount < maxFields ? fields[fieldCount] : spare;
        const FieldResult result = readField(out, fieldCount == 0);
        if (result != FieldResult::Ok)
            return statusOf(result);
        ++fieldCount;
        if (m_lastSeparator != Separator::Comma)
            break; // a line end or the end of the file
    }
    fields.resize(std::min(fieldCount, maxFields));
    return Status::Ok;
}

std::optional<Record> readFirstRecord(const QString &drivePath)
{
    const auto device = platform::services().files->openRead(drivePath);
    if (!device)
        return std::nullopt;
    return readFirstRecord(*device);
}

std::optional<Record> readFirstRecord(QIODevice &device)
{
    RecordReader reader(&device);
    Record record;
    if (reader.next(record) != RecordReader::Status::Ok)
        return std::nullopt;
    return record;
}

} // namespace quorvin::testfiles
