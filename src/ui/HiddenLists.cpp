#include "ui/HiddenLists.h"

#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"

#include <QCoreApplication>

namespace quorvin::ui {
namespace {

// Each list as the form would have made it: named, described (in the form's words and
// translations), placed and hidden.
template <typename List>
List *makeHidden(QWidget *parent, const char *name, const char *role, int height)
{
    auto *list = new List(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QCoreApplication::translate("QuorvinWindow", role));
    list->setGeometry(0, 0, 80, height);
    list->hide();
    return list;
}

} // namespace

void HiddenLists::make()
{
    if (made())
        return;
    m_file1 = makeHidden<FileListBox>(m_parent, "File1",
                                      QT_TRANSLATE_NOOP("QuorvinWindow", "Loaded test file"), 40);
    m_dir1 = makeHidden<DirListBox>(m_parent, "Dir1",
                                    QT_TRANSLATE_NOOP("QuorvinWindow", "Test folder"), 40);
    m_dir2 = makeHidden<DirListBox>(m_parent, "Dir2",
                                    QT_TRANSLATE_NOOP("QuorvinWindow", "Spare folder list"), 40);
    m_drive1 = makeHidden<DriveListBox>(m_parent, "Drive1",
                                        QT_TRANSLATE_NOOP("QuorvinWindow", "Drive"), 21);
}

FileListBox *HiddenLists::File1()
{
    make();
    return m_file1;
}

DirListBox *HiddenLists::Dir1()
{
    make();
    return m_dir1;
}

DirListBox *HiddenLists::Dir2()
{
    make();
    return m_dir2;
}

DriveListBox *HiddenLists::Drive1()
{
    make();
    return m_drive1;
}

void HiddenLists::hide()
{
    if (!made())
        return;
    for (QWidget *list : {static_cast<QWidget *>(m_dir1), static_cast<QWidget *>(m_dir2),
                          static_cast<QWidget *>(m_file1)})
        list->hide();
}

} // namespace quorvin::ui
