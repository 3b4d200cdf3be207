#include "results/RunJournalStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorvin::results {
namespace {

const QString FileName = QStringLiteral("run-journal");

} // namespace

RunJournalStore::RunJournalStore()
    : RunJournalStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{}

RunJournalStore::RunJournalStore(const QString &folder) : m_folder(folder) {}

QString RunJournalStore::path() const
{
    return QDir(m_folder).filePath(FileName);
}

bool RunJournalStore::write(const QByteArray &bytes, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QCoreApplication::translate("quorvin::results::RunJournalStore",
                                             "the folder %1 cannot be made")
                     .arg(m_folder);
        return false;
    }
    // QSaveFile writes a temporary file, flushes it to disk and renames it over the journal.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool RunJournalStore::exists() const
{
    return QFile::exists(path());
}

std::optional<QByteArray> RunJournalStore::read(QString *error) const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

bool RunJournalStore::remove()
{
    return QFile::remove(path()) || !exists();
}

QString RunJournalStore::moveAside(QString *error)
{
    const QString base = path() + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    QFile file(path());
    if (!file.rename(aside)) {
        *error = file.errorString();
        return QString();
    }
    return aside;
}

} // namespace quorvin::results
