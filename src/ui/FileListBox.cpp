#include "ui/FileListBox.h"

#include "platform/Drives.h"
#include "platform/Services.h"

#include <QKeyEvent>

namespace quorvin::ui {

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click gives one click: Qt reports only the first press as clicked.
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT clicked(); });
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem())
        Q_EMIT clicked();
}

bool FileListBox::setPath(const QString &drivePath)
{
    const auto parsed = platform::Drives::parse(drivePath);
    if (!parsed)
        return false;
    const QString resolved = platform::Drives::format(*parsed);
    if (!platform::services().files->folderExists(resolved))
        return false;
    m_path = resolved;
    refresh();
    return true;
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool FileListBox::selectFile(const QString &name)
{
    const auto found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    setCurrentItem(found.first());
    return true;
}

void FileListBox::refresh()
{
    const QString selected = fileName();
    clear();
    if (m_path.isEmpty())
        return;
    addItems(platform::services().files->fileNames(m_path, m_pattern));
    if (!selected.isEmpty())
        selectFile(selected);
}

} // namespace quorvin::ui
