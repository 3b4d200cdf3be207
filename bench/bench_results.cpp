#include "platform/RegionalForms.h"
#include "progress/AttemptsModel.h"
#include "progress/RecordsReading.h"
#include "results/RecordText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvin;

constexpr int Records = 10'000;
constexpr int Questions = 20;

// 10,000 results files of 20 questions each in a "Results" folder, as the writers make them
// (one file a run), made once.
struct ResultsFolder
{
    ResultsFolder()
    {
        const QString folder = root.filePath(QStringLiteral("Test/Tests/Results"));
        QDir().mkpath(folder);
        for (int r = 0; r < Records; ++r) {
            QList<results::RecordRow> rows;
            int right = 0;
            for (int q = 0; q < Questions; ++q) {
                results::RecordRow row;
                const bool wrong = (r + q) % 7 == 0;
                right += wrong ? 0 : 1;
                row.result = wrong ? QStringLiteral("Wrong") : QStringLiteral("Correct");
                row.stationary = QStringLiteral("Multiply : ");
                row.question = QStringLiteral("%1 x %2").arg(q % 6 + 4).arg(q / 6 + 4);
                row.correctAnswer = QString::number((q % 6 + 4) * (q / 6 + 4));
                row.answerChosen = wrong ? QStringLiteral("1") : row.correctAnswer;
                row.choices = {row.correctAnswer, QStringLiteral("12"), QStringLiteral("30"),
                               QStringLiteral("81")};
                rows << row;
            }
            const QString student = QStringLiteral("Student %1").arg(r % 40);
            const QString stamp = QStringLiteral("%1-%2-2021_9 %3 07_AM")
                                      .arg(r % 12 + 1)
                                      .arg(r % 28 + 1)
                                      .arg(r % 60, 2, 10, QLatin1Char('0'));
            const QString score = QString::number(right * 100.0 / Questions);
            const QString text =
                results::recordText(results::firstLine(QStringLiteral("BOR"), score, student, stamp,
                                                       QStringLiteral("Multiplication")),
                                    rows);
            QFile file(
                QStringLiteral("%1/Multiplication_%2_%3.csv").arg(folder).arg(r).arg(student));
            file.open(QIODevice::WriteOnly);
            file.write(text.toLatin1());
            bytes += text.size();
        }
    }
    QTemporaryDir root;
    qint64 bytes = 0;
};

ResultsFolder &resultsFolder()
{
    static ResultsFolder folder;
    return folder;
}

// The floor: find the same files and read their bytes.
void BM_ReadResultsBytes(benchmark::State &state)
{
    const QString root = resultsFolder().root.path();
    for (auto _ : state) {
        const QList<results::RecordFile> files = results::findRecordFiles(
            {{root + QStringLiteral("/Test"), QStringLiteral("c:\\Test"), true}});
        qint64 read = 0;
        for (const results::RecordFile &found : files) {
            QFile file(found.hostPath);
            file.open(QIODevice::ReadOnly);
            read += file.readAll().size();
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * resultsFolder().bytes);
}
BENCHMARK(BM_ReadResultsBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The results window's reading: every record read, summarised and listed in the attempts
// model, batch by batch as the reading thread hands them over (here on one thread).
void BM_ListResultsRecords(benchmark::State &state)
{
    const QString root = resultsFolder().root.path();
    const platform::RegionalForms forms(QLocale::c());
    for (auto _ : state) {
        progress::AttemptsModel model(forms);
        progress::RecordsReading reading(
            {{root + QStringLiteral("/Test"), QStringLiteral("c:\\Test"), true}}, forms,
            std::make_shared<std::atomic_bool>(false));
        QObject::connect(&reading, &progress::RecordsReading::recordsRead, &model,
                         [&model](const QList<results::StoredRecord> &records, int) {
                             model.appendRecords(records);
                         });
        reading.run();
        if (model.rowCount() != Records)
            state.SkipWithError("not every record was listed");
    }
    state.SetBytesProcessed(state.iterations() * resultsFolder().bytes);
}
BENCHMARK(BM_ListResultsRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
