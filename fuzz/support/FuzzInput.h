#pragma once

#include "platform/FileSystem.h"
#include "platform/RandomSource.h"
#include "testfiles/Record.h"
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <random>

namespace quorvin::fuzzing {

// Stops the run so libFuzzer keeps the input that broke a property.
[[noreturn]] void fail(const char *what);

// A file in memory that hands out a few bytes per read, a different number each time (from 1
// up to an eighth of the file, at least 4), so fields, quotes, line ends and byte-order marks
// fall across the reader's chunk boundaries at every place. The sizes follow from `seed`.
class TrickleBuffer : public QBuffer
{
public:
    TrickleBuffer(const QByteArray &bytes, quint32 seed);

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    quint32 m_state;
    qint64 m_largest;
};

// Drive paths mapped to bytes in memory; everything else behaves as a missing file. Files
// are read whole, or through a TrickleBuffer once trickle() is set; new files are kept only
// once committed, as on disk.
class MemoryFileSystem : public platform::FileSystem
{
public:
    void put(const QString &drivePath, const QByteArray &bytes)
    {
        m_files.insert(drivePath, bytes);
    }
    QByteArray get(const QString &drivePath) const { return m_files.value(drivePath); }
    void trickle(bool on) { m_trickle = on; }

    bool fileExists(const QString &drivePath) const override { return m_files.contains(drivePath); }
    std::unique_ptr<QIODevice> openRead(const QString &drivePath) const override;
    std::unique_ptr<platform::OutputFile> createNew(const QString &drivePath) override;

private:
    QHash<QString, QByteArray> m_files;
    bool m_trickle = false;
};

// Uniform draws in [0, 1) from a seed, so a fuzz input always draws the same values.
class SeededRandom : public platform::RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    void seedFromClock() override {}
    double next() override { return double(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

// Every record of a device in a row, with the status that ended the reading.
struct Reading
{
    QList<testfiles::Record> records;
    testfiles::RecordReader::Status closing = testfiles::RecordReader::Status::EndOfData;
    bool operator==(const Reading &other) const = default;
};
Reading readAll(QIODevice &device, qsizetype recordLimit);

// The fuzz input as a file's bytes (a copy: libFuzzer's buffer lives only for the call).
QByteArray fileBytes(const uint8_t *data, size_t size);

// A TrickleBuffer seed that varies with the input.
quint32 trickleSeed(const QByteArray &bytes);

// Whether the writers can hold this text in a quoted field: no double quote, no line break.
bool writable(const QString &field);

} // namespace quorvin::fuzzing
