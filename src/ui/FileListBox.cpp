#include "ui/FileListBox.h"

#include "platform/Services.h"
#include "ui/FolderLists.h"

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
    const bool picks = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    QListWidgetItem *current = currentItem();
    if (!picks || !current || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // The file under the keyboard's cursor is picked as a click on it would pick it: selected
    // first, since a current entry is not always a selected one (a list of one file that the
    // focus entered has its file current but not selected).
    setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    event->accept();
    Q_EMIT clicked();
}

void FileListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Reached by the keyboard, the list shows where Enter would act.
    if (event->reason() != Qt::MouseFocusReason && !currentItem() && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

bool FileListBox::setPath(const QString &drivePath)
{
    const auto folder = readableFolder(drivePath);
    if (!folder)
        return false;
    m_path = *folder;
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
    else if (hasFocus() && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

} // namespace quorvin::ui
