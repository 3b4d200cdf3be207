#pragma once

#include "platform/RegionalForms.h"
#include "results/RecordFiles.h"
#include "results/StoredRecord.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace quorvin::progress {

// Reads every results record of the folders, on a thread of its own: the records arrive in
// batches (every few dozen milliseconds) so the window lists them as they are read, and the
// window's thread never waits for a file.
class RecordsReading : public QObject
{
    Q_OBJECT

public:
    RecordsReading(const QList<results::RecordFolder> &folders,
                   const platform::RegionalForms &forms, std::shared_ptr<std::atomic_bool> stop);

    // Runs on the reading thread; ends early once the stop flag is set.
    void run();

Q_SIGNALS:
    void filesFound(int count);
    void recordsRead(const QList<quorvin::results::StoredRecord> &records, int filesDone);
    void fileNotRead(const QString &file, const QString &reason);
    // Records with no test and no question (saved before any test was loaded): no attempts.
    void emptyRecordsPassedOver(int count);
    void finished();

private:
    QList<results::RecordFolder> m_folders;
    platform::RegionalForms m_forms;
    std::shared_ptr<std::atomic_bool> m_stop;
};

} // namespace quorvin::progress
