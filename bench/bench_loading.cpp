#include "BenchFiles.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using quorvin::bench::BenchDrive;

// A 498-question test whose answers are empty but for four texts.
QByteArray mostlyEmptyAnswers()
{
    QByteArray bytes = "\"BOT\",\"Sparse\",\"Question\",\"Answer\"\r\n";
    for (int i = 1; i <= 498; ++i) {
        const QByteArray answer = i % 100 == 0 ? QByteArray::number(i) : QByteArray();
        bytes += "\"" + QByteArray::number(i) + "\",\"Q \",\"" + QByteArray::number(i) + "\",\"" +
                 answer + "\"\r\n";
    }
    bytes += "\"EOT\",,,\r\n";
    return bytes;
}

// The whole load of a picked test through the real main window: reading, the order of
// asking, every question's choices and the window brought into its Loaded state. The reset
// before each load is not timed.
void runLoad(benchmark::State &state, const QByteArray &bytes)
{
    BenchDrive drive;
    const QString drivePath = QStringLiteral("c:\\Test\\Tests\\Bench.csv");
    {
        QFile file(drive.hostPath(drivePath));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    quorvin::Program *program = quorvin::bench::newProgram();
    quorvin::app::QuorvinWindow *window = program->mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window->startUp();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        window->LoadTest(drivePath);
        QCoreApplication::sendPostedEvents(); // the display's catching up is part of the load
    }
    if (!window->state().testLoaded)
        state.SkipWithError("the test did not load");
    delete program;
}

void BM_Load498(benchmark::State &state)
{
    runLoad(state, quorvin::bench::testFileBytes(QStringLiteral("Bench"), 498));
}
BENCHMARK(BM_Load498)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadFewDistinctAnswers(benchmark::State &state)
{
    runLoad(state, quorvin::bench::testFileBytes(QStringLiteral("Bench"), 498, 4));
}
BENCHMARK(BM_LoadFewDistinctAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadManyEmptyAnswers(benchmark::State &state)
{
    runLoad(state, mostlyEmptyAnswers());
}
BENCHMARK(BM_LoadManyEmptyAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();

// A long test (200,000 questions, about 8 MB) with given wrong answers after its end line: the
// loader takes its first 498 questions and the wrong answers in the same read of the file.
void BM_LoadLongTestWithWrongAnswers(benchmark::State &state)
{
    runLoad(state, quorvin::bench::testFileBytes(QStringLiteral("Bench"), 200'000) +
                       "\"WRONG\",\"1\",\"0\",\"9\"\r\n\"WRONG\",\"2\",\"0\"\r\n");
}
BENCHMARK(BM_LoadLongTestWithWrongAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
