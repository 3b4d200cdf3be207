#include "support/FuzzInput.h"

#include <QHashFunctions>

#include <cstdio>
#include <cstdlib>

namespace quorvin::fuzzing {

void fail(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

TrickleBuffer::TrickleBuffer(const QByteArray &bytes, quint32 seed)
    : m_state(seed | 1u), m_largest(qMax<qint64>(4, bytes.size() / 8))
{
    setData(bytes);
}

qint64 TrickleBuffer::readData(char *data, qint64 maxSize)
{
    // A small linear congruential sequence: cheap, and the same sizes for the same input.
    m_state = m_state * 1664525u + 1013904223u;
    const qint64 step = 1 + qint64(m_state >> 8) % m_largest;
    return QBuffer::readData(data, qMin(maxSize, step));
}

namespace {

class MemoryOutput : public platform::OutputFile
{
public:
    MemoryOutput(QHash<QString, QByteArray> &files, const QString &drivePath)
        : m_files(files), m_path(drivePath)
    {}
    bool write(const QByteArray &bytes) override
    {
        m_bytes += bytes;
        return true;
    }
    bool commit() override
    {
        m_files.insert(m_path, m_bytes);
        return true;
    }
    QString errorString() const override { return {}; }

private:
    QHash<QString, QByteArray> &m_files;
    QString m_path;
    QByteArray m_bytes;
};

} // namespace

std::unique_ptr<QIODevice> MemoryFileSystem::openRead(const QString &drivePath) const
{
    const auto found = m_files.constFind(drivePath);
    if (found == m_files.cend())
        return nullptr;
    if (m_trickle) {
        auto trickle = std::make_unique<TrickleBuffer>(*found, trickleSeed(*found));
        trickle->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        return trickle;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(*found);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

std::unique_ptr<platform::OutputFile> MemoryFileSystem::createNew(const QString &drivePath)
{
    if (!isCreatablePath(drivePath))
        return nullptr;
    return std::make_unique<MemoryOutput>(m_files, drivePath);
}

Reading readAll(QIODevice &device, qsizetype recordLimit)
{
    testfiles::RecordReader reader(&device);
    Reading reading;
    testfiles::Record record;
    while (reading.records.size() < recordLimit) {
        reading.closing = reader.next(record);
        if (reading.closing != testfiles::RecordReader::Status::Ok)
            break;
        for (const QString &field : record.fields) {
            if (field.size() > testfiles::RecordReader::MaxFieldBytes)
                fail("a field is longer than the reader's limit");
        }
        reading.records.append(record);
    }
    return reading;
}

QByteArray fileBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

quint32 trickleSeed(const QByteArray &bytes)
{
    return quint32(qHash(bytes));
}

bool writable(const QString &field)
{
    return !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
           !field.contains(QLatin1Char('\n'));
}

} // namespace quorvin::fuzzing
