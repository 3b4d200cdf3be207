#include "BenchFiles.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using quorvin::bench::BenchDrive;

// The press of "START" by the student "self finish" on a loaded 498-question test: every
// question shown, picked, confirmed and scored, the review set up and the results record
// appended, and the display brought up to date. Resetting and loading before each press is
// not timed.
void BM_SelfFinish498(benchmark::State &state)
{
    BenchDrive drive;
    drive.writeTest(QStringLiteral("Bench"), 498);
    quorvin::Program *program = quorvin::bench::newProgram();
    quorvin::app::QuorvinWindow *window = program->mainWindow();
    window->form().Text1->setText(QStringLiteral("self finish"));
    for (auto _ : state) {
        state.PauseTiming();
        window->startUp();
        window->LoadTest(QStringLiteral("c:\\Test\\Tests\\Bench.csv"));
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        window->form().StartNext->click();
        // Work left for the event loop's next turn (the colours and texts that show) belongs
        // to the press too.
        QCoreApplication::sendPostedEvents();
    }
    if (!window->state().testFinished || window->state().CorrectCount != 498)
        state.SkipWithError("the run did not finish at 100");
    delete program;
}
BENCHMARK(BM_SelfFinish498)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
