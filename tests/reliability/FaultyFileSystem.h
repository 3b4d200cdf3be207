#pragma once

#include "support/Doubles.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace quorvin::testing {

// The real file system with faults switched on as disks and folders fail: folders that
// cannot be made, folders that take no new text (read-only), and a disk that fills up after
// a number of bytes, so that a write stops half-way. Every fault is on drive paths that begin
// with a given text (capitals ignored); "c:" covers the whole drive.
class FaultyFileSystem : public LoggingFileSystem
{
public:
    QString refuseFoldersUnder;
    QString refuseAppendsUnder;
    QString fillUpUnder;
    qsizetype bytesUntilFull = 0;

    bool createFolder(const QString &drivePath) override
    {
        if (covers(refuseFoldersUnder, drivePath))
            return false;
        return LoggingFileSystem::createFolder(drivePath);
    }

    std::unique_ptr<platform::OutputFile> createNew(const QString &drivePath) override
    {
        return fillingUp(drivePath, LoggingFileSystem::createNew(drivePath));
    }

    std::unique_ptr<platform::OutputFile> openAppend(const QString &drivePath) override
    {
        if (covers(refuseAppendsUnder, drivePath))
            return nullptr;
        return fillingUp(drivePath, LoggingFileSystem::openAppend(drivePath));
    }

private:
    // Takes what still fits on the disk into the real file, then fails.
    class FillingOutput : public platform::OutputFile
    {
    public:
        FillingOutput(std::unique_ptr<platform::OutputFile> real, qsizetype room)
            : m_real(std::move(real)), m_room(room)
        {}
        bool write(const QByteArray &bytes) override
        {
            const qsizetype fits = std::min(m_room, bytes.size());
            m_real->write(bytes.left(fits));
            m_room -= fits;
            m_full = m_full || fits < bytes.size();
            return !m_full;
        }
        bool commit() override { return !m_full && m_real->commit(); }
        QString errorString() const override { return QStringLiteral("No space left on device"); }

    private:
        std::unique_ptr<platform::OutputFile> m_real;
        qsizetype m_room;
        bool m_full = false;
    };

    static bool covers(const QString &prefix, const QString &drivePath)
    {
        return !prefix.isEmpty() && drivePath.startsWith(prefix, Qt::CaseInsensitive);
    }

    std::unique_ptr<platform::OutputFile> fillingUp(const QString &drivePath,
                                                    std::unique_ptr<platform::OutputFile> real)
    {
        if (!real || !covers(fillUpUnder, drivePath))
            return real;
        return std::make_unique<FillingOutput>(std::move(real), bytesUntilFull);
    }
};

// Puts a FaultyFileSystem in place of the program's file system and returns it.
inline FaultyFileSystem &installFaultyFiles()
{
    auto files = std::make_unique<FaultyFileSystem>();
    FaultyFileSystem &installed = *files;
    platform::services().files = std::move(files);
    return installed;
}

} // namespace quorvin::testing
