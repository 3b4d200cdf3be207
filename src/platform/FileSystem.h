#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorvin::platform {

// A file being written. Nothing is promised written until commit() returns true.
class OutputFile
{
public:
    virtual ~OutputFile() = default;
    virtual bool write(const QByteArray &bytes) = 0;
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
};

// Every file-system call of the program, on drive paths ("c:\Test\Tests"). The real
// implementation works on the host's folders; tests derive from it to inject faults.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual bool folderExists(const QString &drivePath) const;
    virtual bool fileExists(const QString &drivePath) const;

    // Creates one folder whose parent exists. Refuses a name Windows forbids.
    virtual bool createFolder(const QString &drivePath);

    // Names of the subfolders and of the files matching a wildcard pattern ("*.csv", case
    // ignored, names beginning with a dot included), sorted as a person reads them.
    virtual QStringList folderNames(const QString &drivePath) const;
    virtual QStringList fileNames(const QString &drivePath, const QString &pattern) const;

    // nullptr when the file cannot be opened.
    virtual std::unique_ptr<QIODevice> openRead(const QString &drivePath) const;

    // A file made anew: it replaces any file of that name only when committed, so a failed
    // write leaves the old file as it was. nullptr when the name is refused.
    virtual std::unique_ptr<OutputFile> createNew(const QString &drivePath);

    // Appends to a file, creating it when missing. nullptr when it cannot be opened.
    virtual std::unique_ptr<OutputFile> openAppend(const QString &drivePath);

    // Whether a new file or folder may be made at this drive path: a drive that exists,
    // no "." or ".." among its folder names, and an allowed last name.
    static bool isCreatablePath(const QString &drivePath);

    // Why the last createNew() or openAppend() gave nullptr, as the system said it ("No
    // space left on device", "Permission denied", "File name too long"); empty when unknown.
    QString openError() const { return m_openError; }
    void setOpenError(const QString &reason) { m_openError = reason; }

private:
    QString m_openError;
};

// Writes a whole text file anew by the program's text rules. On failure, errorText says why.
bool writeNewTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                      QString *errorText = nullptr);

// Appends text by the program's text rules, matching the encoding the file already has.
bool appendTextFile(FileSystem &files, const QString &drivePath, const QString &text,
                    QString *errorText = nullptr);

} // namespace quorvin::platform
