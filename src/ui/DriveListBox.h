#pragma once

#include <QComboBox>

namespace quorvin::ui {

// The drive list: one entry per drive ("c:", "d: [LABEL]", ...). Its value is the drive text.
// changed() is raised whenever the drive changes, by the user or by the program.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    QString drive() const { return currentText(); }
    // Selects the drive whose letter begins the text; false when there is no such drive.
    bool setDrive(const QString &driveText);

    void refresh();

Q_SIGNALS:
    void changed();
};

} // namespace quorvin::ui
