#include "BenchFiles.h"

#include "editing/QuestionTableModel.h"
#include "editing/TestEditor.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"

#include <QFile>
#include <QSaveFile>

#include <benchmark/benchmark.h>

namespace {

using quorvin::bench::BenchDrive;

constexpr int Questions = 100000;

struct LongTest
{
    LongTest() : path(drive.writeTest(QStringLiteral("Long"), Questions)) {}
    BenchDrive drive;
    QString path;
};

const LongTest &longTest()
{
    static const LongTest test;
    return test;
}

// The floor: read the test's bytes and write them back through a save file.
void BM_CopyTestBytes(benchmark::State &state)
{
    const LongTest &test = longTest();
    const QString host = test.drive.hostPath(test.path);
    for (auto _ : state) {
        QFile in(host);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QSaveFile out(host);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    }
}
BENCHMARK(BM_CopyTestBytes)->Unit(benchmark::kMillisecond);

// Opening the test in the editor's window (read, table filled, problems found).
void BM_EditorOpens(benchmark::State &state)
{
    const LongTest &test = longTest();
    for (auto _ : state) {
        quorvin::editing::TestEditor editor;
        editor.openTest(test.path);
        benchmark::DoNotOptimize(editor.model()->rowCount());
    }
}
BENCHMARK(BM_EditorOpens)->Unit(benchmark::kMillisecond);

// Saving it unchanged, then after a change of one answer (the whole test written anew).
void BM_EditorSaves(benchmark::State &state)
{
    const LongTest &test = longTest();
    quorvin::editing::TestEditor editor;
    editor.openTest(test.path);
    const bool changed = state.range(0) != 0;
    for (auto _ : state) {
        if (changed)
            editor.model()->setData(editor.model()->index(0, 3),
                                    QString::number(state.iterations()));
        editor.save();
    }
}
BENCHMARK(BM_EditorSaves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The test writer alone: the test written anew to a file of its own, its encoding chosen from
// every text and then written in pieces; plain ASCII, or one character of Windows-1252 in its
// last question, so that every piece goes through the encoder.
void BM_WriteTestContent(benchmark::State &state)
{
    const LongTest &test = longTest();
    quorvin::testfiles::TestContent content =
        quorvin::testfiles::readTestContentFile(test.path, false).test;
    if (state.range(0) != 0)
        content.questions.last().answer = QStringLiteral("\u00e9");
    const QString target = QStringLiteral("c:\\Test\\Tests\\Written.csv");
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvin::testfiles::writeTestContent(target, content));
}
BENCHMARK(BM_WriteTestContent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
