#include "progress/RecordsReading.h"

#include "results/ResultsReader.h"
#include "results/StampReading.h"
#include "results/SummaryCsv.h"

#include <QElapsedTimer>
#include <QFile>

namespace quorvin::progress {
namespace {

// A batch goes to the window after this long or this many records, whichever comes first:
// often enough that rows appear as they are read, seldom enough that the window keeps up.
constexpr qint64 BatchMilliseconds = 40;
constexpr qsizetype BatchRecords = 500;

// A test file begins with its header's "BOT".
bool isTestFile(QFile &device)
{
    QByteArray start = device.peek(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    return start.startsWith("\"BOT\"") || start.startsWith("BOT,");
}

} // namespace

RecordsReading::RecordsReading(const QList<results::RecordFolder> &folders,
                               const platform::RegionalForms &forms,
                               std::shared_ptr<std::atomic_bool> stop)
    : m_folders(folders), m_forms(forms), m_stop(std::move(stop))
{}

void RecordsReading::run()
{
    const QList<results::RecordFile> files = results::findRecordFiles(m_folders);
    Q_EMIT filesFound(int(files.size()));
    const results::StampReader stamps(m_forms);
    QList<results::StoredRecord> batch;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    int filesDone = 0;
    int emptyRecords = 0;
    const auto sendBatch = [&] {
        Q_EMIT recordsRead(batch, filesDone);
        batch.clear();
        sinceBatch.restart();
    };

    for (const results::RecordFile &file : files) {
        if (m_stop->load())
            break;
        QFile device(file.hostPath);
        if (!device.open(QIODevice::ReadOnly)) {
            Q_EMIT fileNotRead(file.shownPath, tr("cannot be opened"));
            ++filesDone;
            continue;
        }
        if (isTestFile(device) || results::isSummaryStart(device.peek(512))) {
            // A test kept among the records, or a summary this window wrote, is no results
            // file: passed over.
            ++filesDone;
            continue;
        }
        results::ResultsReader reader(&device, stamps);
        results::StoredRecord record;
        QString problem;
        QStringList problems;
        for (;;) {
            const auto outcome = reader.next(record, problem);
            if (outcome == results::ResultsReader::Outcome::End || m_stop->load())
                break;
            if (outcome == results::ResultsReader::Outcome::Broken) {
                if (!problems.contains(problem))
                    problems << problem;
                continue;
            }
            if (record.holdsNoTest()) {
                ++emptyRecords; // no attempt: not listed
                continue;
            }
            record.file = file.shownPath;
            batch.append(std::move(record));
            record = results::StoredRecord();
            if (batch.size() >= BatchRecords || sinceBatch.elapsed() >= BatchMilliseconds)
                sendBatch();
        }
        if (!problems.isEmpty())
            Q_EMIT fileNotRead(file.shownPath, problems.join(QStringLiteral(", ")));
        ++filesDone;
        if (sinceBatch.elapsed() >= BatchMilliseconds)
            sendBatch();
    }
    sendBatch();
    Q_EMIT emptyRecordsPassedOver(emptyRecords);
    Q_EMIT finished();
}

} // namespace quorvin::progress
