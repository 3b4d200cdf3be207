#pragma once

#include <QListWidget>

namespace quorvin::ui {

// The folder list: the open folders from the drive's root down to the current folder, then
// the current folder's subfolders. Double-click or Enter on an entry opens it. Setting the
// path to a folder that does not exist fails and leaves the list as it was, so the program
// can use the list as a test whether a folder exists.
class DirListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit DirListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; } // a drive path: "c:\Test\Tests", "c:\"

    // Accepts drive paths and bare drive texts ("c:", "d: [LABEL]": that drive's current
    // folder). Raises changed() when the folder is another than before.
    bool setPath(const QString &drivePath);

    void refresh();

Q_SIGNALS:
    void changed();

private:
    void openEntry(QListWidgetItem *item);

    QString m_path;
};

} // namespace quorvin::ui
