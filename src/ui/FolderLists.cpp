#include "ui/FolderLists.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "ui/Colors.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QWidget>

namespace quorvin::ui {
namespace {

const QString DriveC = platform::FolderTree::driveC();
const QLatin1Char Backslash('\\');

} // namespace

std::optional<QString> readableFolder(const QString &drivePath)
{
    const auto parsed = platform::Drives::parse(drivePath);
    if (!parsed)
        return std::nullopt;
    QString folder = platform::Drives::format(*parsed);
    if (!platform::services().files->folderExists(folder))
        return std::nullopt;
    return folder;
}

void setListBackColor(QWidget *list, quint32 code)
{
    setBackColor(list, code);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, resolveColor(code));
    list->setPalette(palette);
}

FolderLists::FolderLists(DriveListBox *drives, DirListBox *folders, FileListBox *files,
                         DriveOnFailure onFailure, QObject *parent)
    : QObject(parent), m_drives(drives), m_folders(folders), m_files(files), m_onFailure(onFailure)
{
    connect(m_folders, &DirListBox::changed, this, &FolderLists::onFolderChanged);
    connect(m_drives, &DriveListBox::changed, this, &FolderLists::onDriveChanged);
}

void FolderLists::setBackColor(quint32 code)
{
    for (QWidget *list : {static_cast<QWidget *>(m_drives), static_cast<QWidget *>(m_folders),
                          static_cast<QWidget *>(m_files)})
        setListBackColor(list, code);
}

void FolderLists::refresh()
{
    m_folders->refresh();
    m_files->refresh();
}

QString FolderLists::pickedPath() const
{
    return m_files->path() + Backslash + m_files->fileName();
}

void FolderLists::onFolderChanged()
{
    m_files->setPath(m_folders->path());
}

void FolderLists::onDriveChanged()
{
    const QString drive = m_drives->drive();
    // The drive's current folder; for drive c: its root folder.
    if (!m_folders->setPath(drive))
        fallBackToDriveC();
    if (drive == DriveC && !m_folders->setPath(drive + Backslash))
        fallBackToDriveC();
}

void FolderLists::fallBackToDriveC()
{
    if (m_fallingBack)
        return; // drive c: itself failed while falling back: the outer fallback settles it
    m_fallingBack = true;
    m_drives->setDrive(DriveC); // runs the drive change again for drive c:
    const bool onDriveC = m_folders->setPath(m_drives->drive() + Backslash);
    m_fallingBack = false;
    if (onDriveC || m_onFailure == DriveOnFailure::StaysOnDriveC)
        return;
    // Not even drive c: can be read: the drive list goes back to the drive the folder and
    // file lists still show.
    const QSignalBlocker blocker(m_drives);
    m_drives->setDrive(m_folders->path());
}

} // namespace quorvin::ui
