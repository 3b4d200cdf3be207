#include "app/AboutWindow.h"

#include "platform/Drives.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvin::app {

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Quorvin"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setTextFormat(Qt::PlainText);
    text->setText(tr("Quorvin %1\nPractising with multiple-choice tests.\nRunning on Qt %2.\n"
                     "Tests and results are kept in %3.")
                      .arg(QStringLiteral(QUORVIN_VERSION), QString::fromLatin1(qVersion()),
                           platform::Drives::toHost(QStringLiteral("c:\\Test"))));
    layout->addWidget(text);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("AboutClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace quorvin::app
