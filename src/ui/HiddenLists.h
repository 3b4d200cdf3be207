#pragma once

class QWidget;

namespace quorvin::ui {

class DirListBox;
class DriveListBox;
class FileListBox;

// The main window's four lists that are never shown: the file list File1, the folder lists
// Dir1 and Dir2 and the drive list Drive1. Nothing reads them any more (a folder's existence
// is asked of the file services), so they are made, hidden and named, the first time one of
// them is asked for. Made at start they cost the first frame a list view's code and models
// for controls nobody sees.
class HiddenLists
{
public:
    explicit HiddenLists(QWidget *parent) : m_parent(parent) {}

    FileListBox *File1();
    DirListBox *Dir1();
    DirListBox *Dir2();
    DriveListBox *Drive1();

    bool made() const { return m_file1 != nullptr; }
    // Hides the lists if they have been made; makes none.
    void hide();

private:
    void make();

    QWidget *m_parent;
    FileListBox *m_file1 = nullptr;
    DirListBox *m_dir1 = nullptr;
    DirListBox *m_dir2 = nullptr;
    DriveListBox *m_drive1 = nullptr;
};

} // namespace quorvin::ui
