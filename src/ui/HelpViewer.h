#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace quorvin::ui {

// The window "HelpViewer" ("Quorvin Help"): the help page shown inside the program, for a
// desktop that has no program to open it. Its links work as in a browser; Escape closes it.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the page (a file or resource address) from its top.
    void showPage(const QUrl &page);
    QTextBrowser *browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *m_browser = nullptr;
    bool m_centred = false;
};

} // namespace quorvin::ui
