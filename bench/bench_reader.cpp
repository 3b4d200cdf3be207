#include "BenchFiles.h"

#include "taking/RunState.h"
#include "taking/TestReading.h"
#include "testfiles/RecordReader.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using quorvin::bench::BenchDrive;

// About 100 MB of test records in one file, made once.
struct BigTestFile
{
    BigTestFile() { path = drive.hostPath(drive.writeTest(QStringLiteral("Big"), 2'300'000)); }
    BenchDrive drive;
    QString path;
};

BigTestFile &bigFile()
{
    static BigTestFile file;
    return file;
}

// The floor: read the same bytes in the same chunks and count line ends.
void BM_ScanForLineEnds(benchmark::State &state)
{
    const QString path = bigFile().path;
    const qint64 size = QFile(path).size();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        qint64 lineEnds = 0;
        QByteArray chunk;
        while (!(chunk = file.read(64 * 1024)).isEmpty())
            lineEnds += std::count(chunk.cbegin(), chunk.cend(), '\n');
        benchmark::DoNotOptimize(lineEnds);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ScanForLineEnds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The record reader over the same file: every field of every record.
void BM_ReadAllRecords(benchmark::State &state)
{
    const QString path = bigFile().path;
    const qint64 size = QFile(path).size();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        quorvin::testfiles::RecordReader reader(&file);
        quorvin::testfiles::Record record;
        qint64 records = 0;
        while (reader.next(record) == quorvin::testfiles::RecordReader::Status::Ok)
            ++records;
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadAllRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// The loader's reading of the same file: its first 498 questions taken into a run, the rest
// read and counted, the lines after the end line looked for.
void BM_LoaderReadsTheFile(benchmark::State &state)
{
    const QString path = bigFile().path;
    const qint64 size = QFile(path).size();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        quorvin::taking::RunState run;
        benchmark::DoNotOptimize(quorvin::taking::readTest(run, file).outcome);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_LoaderReadsTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
