#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace quorvin::ui {

class DirListBox;
class DriveListBox;
class FileListBox;

// The folder a drive path or a drive text ("c:\Test", "c:", "d: [LABEL]") names, as the lists
// show it ("c:\Test", "c:\"), or nothing when it does not exist or cannot be read.
std::optional<QString> readableFolder(const QString &drivePath);

// Gives a list its back colour code. A list paints its entries on the base colour, so that
// role follows the code too.
void setListBackColor(QWidget *list, quint32 code);

// A window's drive, folder and file lists, working as one. The file list shows the files of
// the folder chosen in the folder list. Choosing a drive shows its current folder; choosing
// drive c: shows its root. A step that fails (a drive without a disc) brings the lists back
// to drive c:, and work goes on with the next step. The lists stay the window's; this only
// ties them together.
class FolderLists : public QObject
{
    Q_OBJECT

public:
    // What the drive list shows when not even drive c: can be read after a drive change.
    enum class DriveOnFailure
    {
        StaysOnDriveC,  // drive c:, while the folder and file lists keep what they showed
        FollowsFolders, // the drive of the folder the lists still show
    };

    FolderLists(DriveListBox *drives, DirListBox *folders, FileListBox *files,
                DriveOnFailure onFailure, QObject *parent = nullptr);

    // Gives all three lists the back colour code.
    void setBackColor(quint32 code);

    // Lists what the folder holds now: files may have come and gone while the window was
    // hidden.
    void refresh();

    // The picked file's drive path: the file list's folder, a backslash and the selected
    // name. A root folder's path already ends with a backslash; the doubled one is harmless.
    QString pickedPath() const;

private:
    void onFolderChanged();
    void onDriveChanged();
    void fallBackToDriveC();

    DriveListBox *m_drives;
    DirListBox *m_folders;
    FileListBox *m_files;
    DriveOnFailure m_onFailure;
    bool m_fallingBack = false;
};

} // namespace quorvin::ui
