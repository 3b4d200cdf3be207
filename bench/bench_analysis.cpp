#include "app/AnalyseCommand.h"
#include "platform/RegionalForms.h"
#include "results/ItemAnalysis.h"
#include "results/RecordText.h"
#include "results/ResultsReader.h"
#include "results/StampReading.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvin;

constexpr int Attempts = 1'000;
constexpr int Questions = 100;

// One attempt of a 100-question test: a student of their own, rows in an order and with
// results that differ from attempt to attempt, as the results writer puts them.
QString attemptText(int attempt)
{
    QList<results::RecordRow> rows;
    int right = 0;
    for (int asked = 0; asked < Questions; ++asked) {
        const int q = (asked * 37 + attempt) % Questions; // a Random run's order
        results::RecordRow row;
        const bool wrong = (attempt * 7 + q * 13) % 10 < q % 5 + 1;
        right += wrong ? 0 : 1;
        row.result = wrong ? QStringLiteral("Wrong") : QStringLiteral("Correct");
        row.stationary = QStringLiteral("Capital of : ");
        row.question = QStringLiteral("Country %1").arg(q);
        row.correctAnswer = QStringLiteral("City %1").arg(q);
        const QString other = QStringLiteral("City %1").arg((q + attempt % 3 + 1) % Questions);
        row.answerChosen = wrong ? other : row.correctAnswer;
        row.choices = {other, row.correctAnswer,
                       QStringLiteral("City %1").arg((q + 11) % Questions),
                       QStringLiteral("City %1").arg((q + 23) % Questions)};
        rows << row;
    }
    const QString stamp = QStringLiteral("%1-%2-2021_%3 %4 07_AM")
                              .arg(attempt % 12 + 1)
                              .arg(attempt % 28 + 1)
                              .arg(attempt % 11 + 1)
                              .arg(attempt % 60, 2, 10, QLatin1Char('0'));
    return results::recordText(results::firstLine(QStringLiteral("BOR"), QString::number(right),
                                                  QStringLiteral("Student %1").arg(attempt), stamp,
                                                  QStringLiteral("Capitals")),
                               rows);
}

// The 1,000 attempts read once, as the results window holds them.
const QList<results::StoredRecord> &readAttempts()
{
    static const QList<results::StoredRecord> records = [] {
        QList<results::StoredRecord> read;
        const platform::RegionalForms forms(QLocale::c());
        const results::StampReader stamps(forms);
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            QByteArray bytes = attemptText(attempt).toLatin1();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            results::ResultsReader reader(&buffer, stamps);
            results::StoredRecord record;
            QString problem;
            if (reader.next(record, problem) == results::ResultsReader::Outcome::Record)
                read << record;
        }
        return read;
    }();
    return records;
}

// The analysis of records already read: which count (first attempts, stamps read anew), then
// every figure of the test, its items and their choices.
void BM_AnalyseItems1000x100(benchmark::State &state)
{
    const QList<results::StoredRecord> &records = readAttempts();
    QList<const results::StoredRecord *> pointers;
    for (const results::StoredRecord &record : records)
        pointers << &record;
    const platform::RegionalForms forms(QLocale::c());
    const results::StampReader stamps(forms);
    for (auto _ : state) {
        const auto counted =
            results::countedAttempts(pointers, QStringLiteral("Capitals"), false, stamps);
        const results::ItemAnalysis analysis =
            results::analyseItems(QStringLiteral("Capitals"), counted);
        if (analysis.test.attempts != Attempts || analysis.items.size() != Questions)
            state.SkipWithError("not every attempt or item was counted");
    }
}
BENCHMARK(BM_AnalyseItems1000x100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole of --analyse but the process start: 1,000 results files found and read, the
// analysis made and its file written.
struct AnalysedDrive
{
    AnalysedDrive() : previous(qgetenv("QUORVIN_DRIVE_C"))
    {
        qputenv("QUORVIN_DRIVE_C", root.path().toLocal8Bit());
        const QString folder = root.filePath(QStringLiteral("Test/Tests/Results"));
        QDir().mkpath(folder);
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            QFile file(QStringLiteral("%1/Capitals_%2_Results.csv").arg(folder).arg(attempt));
            file.open(QIODevice::WriteOnly);
            file.write(attemptText(attempt).toLatin1());
        }
    }
    ~AnalysedDrive() { qputenv("QUORVIN_DRIVE_C", previous); }
    QTemporaryDir root;
    QByteArray previous;
};

void BM_AnalyseCommand1000Files(benchmark::State &state)
{
    static AnalysedDrive drive;
    app::AnalyseRequest request;
    request.testName = QStringLiteral("Capitals");
    request.outputFile = drive.root.filePath(QStringLiteral("analysis.csv"));
    for (auto _ : state) {
        if (app::runAnalyse(request) != 0)
            state.SkipWithError("the analysis was not written");
    }
}
BENCHMARK(BM_AnalyseCommand1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
