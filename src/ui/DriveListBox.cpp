#include "ui/DriveListBox.h"

#include "platform/Drives.h"

namespace quorvin::ui {

DriveListBox::DriveListBox(QWidget *parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Q_EMIT changed();
    });
}

void DriveListBox::refresh()
{
    const QString current = currentText();
    const QSignalBlocker blocker(this);
    clear();
    for (const auto &drive : platform::Drives::all())
        addItem(platform::Drives::driveText(drive));
    const int keep = current.isEmpty() ? 0 : findText(current);
    setCurrentIndex(keep >= 0 ? keep : 0);
}

bool DriveListBox::setDrive(const QString &driveText)
{
    if (driveText.isEmpty())
        return false;
    const QChar letter = driveText.at(0).toLower();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).at(0).toLower() == letter) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace quorvin::ui
