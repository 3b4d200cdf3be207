#pragma once

#include "platform/Services.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <random>

namespace quorvin::testing {

// A clock that shows a set moment.
class FixedClock : public platform::Clock
{
public:
    explicit FixedClock(const QDateTime &moment) : m_now(moment) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &moment) { m_now = moment; }

private:
    QDateTime m_now;
};

// Plays back a scripted sequence of draws; once the script is used up it goes on with a
// fixed pseudo-random sequence, so long runs still work. Counts seeds and draws.
class ScriptedRandom : public platform::RandomSource
{
public:
    void script(const QList<double> &values)
    {
        m_script = values;
        m_position = 0;
    }
    void seedFromClock() override { ++seeds; }
    double next() override
    {
        ++draws;
        if (m_position < m_script.size())
            return m_script.at(m_position++);
        return std::generate_canonical<double, 53>(m_engine) * 0.999999;
    }
    bool scriptUsedUp() const { return m_position >= m_script.size(); }

    int seeds = 0;
    int draws = 0;

private:
    QList<double> m_script;
    qsizetype m_position = 0;
    std::mt19937_64 m_engine{12345u};
};

class CountingBeeper : public platform::Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class CountingProgramEnd : public platform::ProgramEnd
{
public:
    void endProgram() override { ++ends; }
    int ends = 0;
};

class RecordingShell : public platform::ShellOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

// The real file system, with a log of the folders created.
class LoggingFileSystem : public platform::FileSystem
{
public:
    bool createFolder(const QString &drivePath) override
    {
        const bool created = platform::FileSystem::createFolder(drivePath);
        if (created)
            createdFolders << drivePath;
        return created;
    }
    QStringList createdFolders;
};

// The real file system, except that no folder of the given drives can be read (a drive
// without a disc). Letters in lower case.
class UnreadableDrives : public platform::FileSystem
{
public:
    explicit UnreadableDrives(const QString &letters) : m_letters(letters) {}
    bool folderExists(const QString &drivePath) const override
    {
        if (!drivePath.isEmpty() && m_letters.contains(drivePath.at(0).toLower()))
            return false;
        return platform::FileSystem::folderExists(drivePath);
    }

private:
    QString m_letters;
};

// A host folder as a drive path on drive z:, the host's root.
QString onDriveZ(const QString &hostFolder);

// The doubles a test works with, owned by the platform services once installed.
struct Doubles
{
    FixedClock *clock = nullptr;
    ScriptedRandom *random = nullptr;
    CountingBeeper *beeper = nullptr;
    CountingProgramEnd *programEnd = nullptr;
    RecordingShell *shell = nullptr;
    LoggingFileSystem *files = nullptr;
};

// Puts doubles in place of every platform service, with regional forms pinned to the C
// locale's fallback (M/d/yyyy, h:mm:ss AM, a decimal point) and the clock at
// 11/5/2021 9:08:07 AM.
Doubles installDoubles();

} // namespace quorvin::testing
