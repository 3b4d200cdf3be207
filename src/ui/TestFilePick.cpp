#include "ui/TestFilePick.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/HostPaths.h"
#include "ui/StatusNote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace quorvin::ui {

QString pickTestFile(QWidget *parent, const QString &title, StatusNote *note)
{
    const QString start = platform::Drives::toHost(platform::FolderTree::testsFolder());
    const QString file = QFileDialog::getOpenFileName(
        parent, title, start, QCoreApplication::translate("quorvin::ui", "Tests (*.csv)"));
    if (file.isEmpty())
        return {};
    const QString drivePath = platform::drivePathOfHost(file);
    if (drivePath.isEmpty())
        note->report(QCoreApplication::translate("quorvin::ui", "%1: no drive holds this file.")
                         .arg(QDir::toNativeSeparators(file)));
    return drivePath;
}

} // namespace quorvin::ui
