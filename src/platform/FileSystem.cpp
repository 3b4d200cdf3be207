/*
 * Carries out file work on drive paths by translating each to a host path first; a path that names
 * no drive ends in false, an empty list or nullptr. Writing goes through an OutputFile: open,
 * write, then commit, and dropping the object without a commit discards the work. New files and
 * appends reach that promise by different means, a QSaveFile and a rollback to the old length. The
 * two text functions at the end choose the encoding, drive these steps in order and collect the
 * reason for a failure.
 */
#include "platform/FileSystem.h"

#include "platform/Drives.h"
#include "platform/FileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace quorvin::platform {
namespace {

// QSaveFile writes to a temporary file and puts it in place of the target on commit. Destroyed
// uncommitted, it discards that file, so no rollback code is needed here.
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

// Appends that are not committed are taken back: a failed append (a full disk half-way
// through a record) leaves the file as it was, and a file it created is removed again.
class AppendOutput : public OutputFile
{
public:
    explicit AppendOutput(const QString &hostPath) : m_file(hostPath) {}
    ~AppendOutput() override
    {
        if (!m_committed)
            rollBack();
    }
    bool open()
    {
        // Must be asked before opening, since opening creates a missing file and the answer would
        // then be true every time.
        m_existed = m_file.exists();
        // Unbuffered, so nothing waits in a buffer to be written after a rollback.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        // The length to return to: if a file of 500 bytes grows to 620 and the append then fails,
        // rollBack() cuts it to 500.
        m_startSize = m_file.size();
        return true;
    }
    bool write(const QByteArray &bytes) override
    {
        const bool written = m_file.write(bytes) == bytes.size();
        // One short write spoils the whole append, even if later writes succeed, because commit()
        // refuses once this is set.
        m_failed = m_failed || !written;
        return written;
    }
    bool commit() override
    {
        m_committed = !m_failed && m_file.error() == QFileDevice::NoError;
        if (!m_committed)
            rollBack();
        m_file.close();
        return m_committed;
    }
    QString errorString() const override
    {
        return m_error.isEmpty() ? m_file.errorString() : m_error;
    }

private:
    void rollBack()
    {
        // Nothing to undo when open() failed or when commit() has already rolled back and closed
        // the file; the destructor still calls this in both cases.
        if (!m_file.isOpen())
            return;
        // Saved first, because the resize and close that follow may replace or clear the file's
        // own error text.
        m_error = m_file.errorString();
        m_file.resize(m_startSize);
        m_file.close();
        if (!m_existed)
            QFile::remove(m_file.fileName());
    }

    QFile m_file;
    bool m_existed = false;
    qint64 m_startSize = 0;
    bool m_failed = false;
    bool m_committed = false;
    QString m_error;
};

QString refusedPathReason()
{
    return QCoreApplication::translate("quorvin::platform::FileSystem",
                                       "the name holds a character a file name may not hold");
}

// Empty for a drive's root as well as for an unknown drive; isAllowedName() refuses the empty
// name, so neither can be created.
QString lastName(const QString &drivePath)
{
    const auto path = Drives::parse(drivePath);
    return path && !path->names.isEmpty() ? path->names.last() : QString();
}

// Alphabetical, capitals and small letters together, as file lists show names.
void sortForPeople(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Names that differ only in case are ordered by code unit, so the order is the same each
        // time: "b.csv", "a.csv", "B.csv" become "a.csv", "B.csv", "b.csv".
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

// How the text a file already holds is encoded, as readers will take it.
enum class ExistingText
{
    None, // no file, or only ASCII
    Utf8,
    Windows1252,
};

// Reads in pieces of 64 KiB, so a large file is not held in memory whole. A character may be split
// between two pieces; the validator carries its state across. A file that cannot be opened counts
// as having no text.
ExistingText existingText(FileSystem &files, const QString &drivePath)
{
    const auto device = files.openRead(drivePath);
    if (!device)
        return ExistingText::None;
    Utf8Validator validator;
    bool nonAscii = false;
    QByteArray chunk;
    while (!(chunk = device->read(64 * 1024)).isEmpty()) {
        validator.feed(chunk);
        nonAscii = nonAscii || std::any_of(chunk.cbegin(), chunk.cend(), [](char c) {
                       return static_cast<unsigned char>(c) >= 0x80;
                   });
        // No later byte can make the text UTF-8 again, so reading stops. For example, the byte E9
        // followed by a plain "t" fails here, as E9 announces two continuation bytes.
        if (validator.failed())
            return ExistingText::Windows1252;
    }
    if (!nonAscii)
        return ExistingText::None;
    // Validity is settled only now, since a character may still be unfinished between pieces.
    return validator.isValid() ? ExistingText::Utf8 : ExistingText::Windows1252;
}

// The system's own words for a failed write, where it gave any.
QString failureReason(const FileSystem &files, const OutputFile *output, const QString &unknown)
{
    // An output that exists was opened, so the fault lies in its write or commit; without one, the
    // reason is what the open left behind.
    const QString reason = output ? output->errorString() : files.openError();
    return reason.isEmpty() ? unknown : reason;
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
    // mkdir() makes a single level, so a missing parent gives false, and so does a folder that
    // already exists.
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
    // Names that begin with a dot count too: a test saved under a name made only of removed
    // characters is ".csv", and the program must reach the files it wrote itself.
    dir.setFilter(QDir::Files | QDir::Hidden);
    QStringList names = dir.entryList();
    sortForPeople(names);
    return names;
}

std::unique_ptr<QIODevice> FileSystem::openRead(const QString &drivePath) const
{
    const QString host = Drives::toHost(drivePath);
    // Opening is limited to files, so a folder or a missing name gives nullptr before any open is
    // tried.
    if (host.isEmpty() || !QFileInfo(host).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(host);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

std::unique_ptr<OutputFile> FileSystem::createNew(const QString &drivePath)
{
    m_openError.clear();
    if (!isCreatablePath(drivePath)) {
        m_openError = refusedPathReason();
        return nullptr;
    }
    auto output = std::make_unique<SaveFileOutput>(Drives::toHost(drivePath));
    if (!output->open()) {
        m_openError = output->errorString();
        return nullptr;
    }
    return output;
}

std::unique_ptr<OutputFile> FileSystem::openAppend(const QString &drivePath)
{
    m_openError.clear();
    if (!isCreatablePath(drivePath)) {
        m_openError = refusedPathReason();
        return nullptr;
    }
    auto output = std::make_unique<AppendOutput>(Drives::toHost(drivePath));
    if (!output->open()) {
        m_openError = output->errorString();
        return nullptr;
    }
    return output;
}

bool FileSystem::isCreatablePath(const QString &drivePath)
{
    // Both name checks are needed: "c:\Test\..\New.csv" resolves to the last name "New.csv", which
    // is allowed by itself, and only the check of the written path refuses it. Parsing comes
    // first, which makes sure the path starts with a drive, as that check expects.
    return Drives::parse(drivePath) && Drives::hasOnlyPlainNames(drivePath) &&
           Drives::isAllowedName(lastName(drivePath));
}

bool writeNewTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                      QString *errorText)
{
    // createNew() can be overridden, and an override may give nullptr without setting a reason;
    // clearing here keeps an older failure's words from being reported.
    files.setOpenError(QString());
    auto output = files.createNew(drivePath);
    // Each step runs only if the one before succeeded. After a failed write there is no commit,
    // and the output is discarded on return, once its error text has been read.
    bool ok = output && output->write(FileText::encode(text)) && output->commit();
    if (!ok && errorText)
        *errorText = failureReason(
            files, output.get(),
            QCoreApplication::translate("quorvin::platform::FileSystem", "cannot create the file"));
    return ok;
}

bool appendTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                    QString *errorText)
{
    // The encoding is found before the file is opened for appending, because that open may create
    // it. The reading device is closed again by the time this returns.
    const ExistingText existing = existingText(files, drivePath);
    // With no text to match yet, the text is written as a new file's would be, so that it
    // reads back as it was written.
    const QByteArray bytes = existing == ExistingText::None
                                 ? FileText::encode(text)
                                 : FileText::encodeForAppend(text, existing == ExistingText::Utf8);
    files.setOpenError(QString());
    auto output = files.openAppend(drivePath);
    bool ok = output && output->write(bytes) && output->commit();
    if (!ok && errorText)
        *errorText = failureReason(
            files, output.get(),
            QCoreApplication::translate("quorvin::platform::FileSystem", "cannot open the file"));
    return ok;
}

} // namespace quorvin::platform
