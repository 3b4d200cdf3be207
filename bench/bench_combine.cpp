#include "BenchFiles.h"

#include "combining/CombineStep.h"
#include "platform/Drives.h"

#include <QFile>
#include <QSaveFile>

#include <benchmark/benchmark.h>

namespace {

using quorvin::bench::BenchDrive;

constexpr int ListedTests = 200;
constexpr int QuestionsEach = 498;

// 200 tests of 498 questions, made once, as a teacher might list them for one combine.
struct ListedSources
{
    ListedSources()
    {
        for (int i = 0; i < ListedTests; ++i)
            paths << drive.writeTest(QStringLiteral("Part%1").arg(i, 3, 10, QLatin1Char('0')),
                                     QuestionsEach);
        driveRoot = qgetenv("QUORVIN_DRIVE_C");
        for (const QString &path : paths)
            bytes += QFile(drive.hostPath(path)).size();
    }
    // Other benchmarks make drives of their own: point drive c: back at this one.
    void use() const { qputenv("QUORVIN_DRIVE_C", driveRoot); }

    BenchDrive drive;
    QStringList paths;
    QByteArray driveRoot;
    qint64 bytes = 0;
};

const ListedSources &sources()
{
    static const ListedSources listed;
    listed.use();
    return listed;
}

// The floor: read every listed file whole and write the bytes, joined, as one new file.
void BM_CopyCombinedBytes(benchmark::State &state)
{
    const ListedSources &listed = sources();
    const QString target =
        listed.drive.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest\\Copied.csv"));
    for (auto _ : state) {
        QByteArray joined;
        for (const QString &path : listed.paths) {
            QFile file(listed.drive.hostPath(path));
            file.open(QIODevice::ReadOnly);
            joined += file.readAll();
        }
        QSaveFile out(target);
        out.open(QIODevice::WriteOnly);
        out.write(joined);
        benchmark::DoNotOptimize(out.commit());
    }
    state.SetBytesProcessed(state.iterations() * listed.bytes);
}
BENCHMARK(BM_CopyCombinedBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The combine as the main button runs it: every listed test read and gathered in list
// order, then the new test numbered afresh and written.
void BM_Combine200Tests(benchmark::State &state)
{
    const ListedSources &listed = sources();
    for (auto _ : state) {
        quorvin::combining::WorkLists lists;
        qsizetype totalCount = 0;
        for (const QString &path : listed.paths)
            quorvin::combining::gatherTest(path, lists, totalCount);
        benchmark::DoNotOptimize(
            quorvin::combining::writeCombinedTest(QStringLiteral("Combined"), lists, totalCount));
        if (totalCount != qsizetype(ListedTests) * QuestionsEach)
            state.SkipWithError("not every question was gathered");
    }
    state.SetBytesProcessed(state.iterations() * listed.bytes);
}
BENCHMARK(BM_Combine200Tests)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
