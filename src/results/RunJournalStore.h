#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvin::results {

// Where the run journal lives and how it is written: one file in the program's own data
// folder (QStandardPaths::AppDataLocation, so XDG_DATA_HOME moves it), never among the tests
// and results. A write goes to a new file that is flushed to disk and renamed over the old one,
// so at any instant the journal on disk is the previous one or the new one, whole.
class RunJournalStore
{
public:
    // The store in the program's data folder.
    RunJournalStore();
    // The store in `folder` (a host path).
    explicit RunJournalStore(const QString &folder);

    QString folder() const { return m_folder; }
    QString path() const; // the journal's host path

    bool write(const QByteArray &bytes, QString *error);
    bool exists() const;
    // The journal's bytes; nullopt with the reason when there is none or it cannot be read.
    std::optional<QByteArray> read(QString *error) const;
    // Removes the journal; true when none is left.
    bool remove();
    // Renames the journal beside itself ("run-journal.unreadable-20211105-090807"), never
    // over another file. The new host path, or an empty text with the reason.
    QString moveAside(QString *error);

private:
    QString m_folder;
};

} // namespace quorvin::results
