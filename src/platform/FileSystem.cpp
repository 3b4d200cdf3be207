#include "platform/FileSystem.h"

#include "platform/Drives.h"
#include "platform/FileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace quorvin::platform {
namespace {

class SaveFileOutput : public OutputFile
{
public:
    explicit SaveFileOutput(const QString &hostPath) : m_file(hostPath) {}
    bool open() { return m_file.open(QIODevice::WriteOnly); }
    bool write(const QByteArray &bytes) override { return m_file.write(bytes) == bytes.size(); }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

class AppendOutput : public OutputFile
{
public:
    explicit AppendOutput(const QString &hostPath) : m_file(hostPath) {}
    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Append); }
    bool write(const QByteArray &bytes) override
    {
        const bool written = m_file.write(bytes) == bytes.size();
        m_failed = m_failed || !written;
        return written;
    }
    bool commit() override
    {
        const bool flushed = m_file.flush();
        m_file.close();
        return flushed && !m_failed && m_file.error() == QFileDevice::NoError;
    }
    QString errorString() const override { return m_file.errorString(); }

private:
    QFile m_file;
    bool m_failed = false;
};

QString lastName(const QString &drivePath)
{
    const auto path = Drives::parse(drivePath);
    return path && !path->names.isEmpty() ? path->names.last() : QString();
}

// Alphabetical, capitals and small letters together, as file lists show names.
void sortForPeople(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

bool fileIsUtf8WithText(FileSystem &files, const QString &drivePath)
{
    const auto device = files.openRead(drivePath);
    if (!device)
        return false;
    Utf8Validator validator;
    bool nonAscii = false;
    QByteArray chunk;
    while (!(chunk = device->read(64 * 1024)).isEmpty()) {
        validator.feed(chunk);
        nonAscii = nonAscii || std::any_of(chunk.cbegin(), chunk.cend(), [](char c) {
                       return static_cast<unsigned char>(c) >= 0x80;
                   });
        if (validator.failed())
            return false;
    }
    return nonAscii && validator.isValid();
}

} // namespace

bool FileSystem::folderExists(const QString &drivePath) const
{
    const QString host = Drives::toHost(drivePath);
    return !host.isEmpty() && QFileInfo(host).isDir();
}

bool FileSystem::fileExists(const QString &drivePath) const
{
    const QString host = Drives::toHost(drivePath);
    return !host.isEmpty() && QFileInfo(host).isFile();
}

bool FileSystem::createFolder(const QString &drivePath)
{
    if (!isCreatablePath(drivePath))
        return false;
    const QString host = Drives::toHost(drivePath);
    const QFileInfo info(host);
    return QDir(info.absolutePath()).mkdir(info.fileName());
}

QStringList FileSystem::folderNames(const QString &drivePath) const
{
    const QString host = Drives::toHost(drivePath);
    if (host.isEmpty())
        return {};
    QStringList names = QDir(host).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    sortForPeople(names);
    return names;
}

QStringList FileSystem::fileNames(const QString &drivePath, const QString &pattern) const
{
    const QString host = Drives::toHost(drivePath);
    if (host.isEmpty())
        return {};
    QDir dir(host);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    QStringList names = dir.entryList();
    sortForPeople(names);
    return names;
}

std::unique_ptr<QIODevice> FileSystem::openRead(const QString &drivePath) const
{
    const QString host = Drives::toHost(drivePath);
    if (host.isEmpty() || !QFileInfo(host).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(host);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

std::unique_ptr<OutputFile> FileSystem::createNew(const QString &drivePath)
{
    if (!isCreatablePath(drivePath))
        return nullptr;
    auto output = std::make_unique<SaveFileOutput>(Drives::toHost(drivePath));
    if (!output->open())
        return nullptr;
    return output;
}

std::unique_ptr<OutputFile> FileSystem::openAppend(const QString &drivePath)
{
    if (!isCreatablePath(drivePath))
        return nullptr;
    auto output = std::make_unique<AppendOutput>(Drives::toHost(drivePath));
    if (!output->open())
        return nullptr;
    return output;
}

bool FileSystem::isCreatablePath(const QString &drivePath)
{
    return Drives::parse(drivePath) && Drives::hasOnlyPlainNames(drivePath) &&
           Drives::isAllowedName(lastName(drivePath));
}

bool writeNewTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                      QString *errorText)
{
    auto output = files.createNew(drivePath);
    bool ok = output && output->write(FileText::encode(text)) && output->commit();
    if (!ok && errorText)
        *errorText = output ? output->errorString() : QStringLiteral("cannot create the file");
    return ok;
}

bool appendTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                    QString *errorText)
{
    const bool existingIsUtf8 = fileIsUtf8WithText(files, drivePath);
    auto output = files.openAppend(drivePath);
    bool ok = output && output->write(FileText::encodeForAppend(text, existingIsUtf8)) &&
              output->commit();
    if (!ok && errorText)
        *errorText = output ? output->errorString() : QStringLiteral("cannot open the file");
    return ok;
}

} // namespace quorvin::platform
