#include "ui/HelpViewer.h"

#include "ui/WindowPlacement.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvin::ui {

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Quorvin Help"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setAccessibleName(tr("Help page"));
    // Links within the page move within it; links out of it go to the desktop.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::showPage(const QUrl &page)
{
    m_browser->setSource(page);
    m_browser->clearHistory();
}

void HelpViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::ui
