#include "ui/DirListBox.h"

#include "platform/Drives.h"
#include "platform/Services.h"
#include "ui/FolderLists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace quorvin::ui {
namespace {

constexpr int PathRole = Qt::UserRole + 1;

} // namespace

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &DirListBox::openEntry);
}

bool DirListBox::setPath(const QString &drivePath)
{
    const auto folder = readableFolder(drivePath);
    if (!folder)
        return false;
    if (*folder == m_path)
        return true;
    m_path = *folder;
    refresh();
    Q_EMIT changed();
    return true;
}

void DirListBox::refresh()
{
    clear();
    const auto parsed = platform::Drives::parse(m_path);
    if (!parsed)
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    platform::DrivePath walk{parsed->letter, {}};
    auto addEntry = [this](const QIcon &icon, const QString &label, const QString &path,
                           int depth) {
        auto *item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + label, this);
        item->setData(PathRole, path);
        return item;
    };
    QListWidgetItem *current =
        addEntry(open, platform::Drives::format(walk), platform::Drives::format(walk), 0);
    int depth = 0;
    for (const QString &name : parsed->names) {
        walk.names << name;
        current = addEntry(open, name, platform::Drives::format(walk), ++depth);
    }
    const QString base = platform::Drives::format(walk);
    for (const QString &name : platform::services().files->folderNames(base)) {
        platform::DrivePath child = walk;
        child.names << name;
        addEntry(closed, name, platform::Drives::format(child), depth + 1);
    }
    setCurrentItem(current);
}

void DirListBox::openEntry(QListWidgetItem *item)
{
    if (item && !setPath(item->data(PathRole).toString()))
        refresh(); // the folder is gone: show what is there now
}

} // namespace quorvin::ui
