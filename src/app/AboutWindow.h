#pragma once

#include "app/HelpPage.h"

#include <QWidget>

class QLabel;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::app {

// The "About" window: what the program is, its version and licence, the Qt it runs on and
// where it keeps its files. It can open the help page too.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    // `showInViewer` shows the help page where the desktop cannot.
    explicit AboutWindow(HelpPage::ShowInViewer showInViewer, QWidget *parent = nullptr);

    // The window's text, line by line, as shown.
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openHelpPage();

    HelpPage::ShowInViewer m_showInViewer;
    QList<QLabel *> m_lines;
    ui::StatusNote *m_statusNote = nullptr;
    bool m_centred = false;
};

} // namespace quorvin::app
