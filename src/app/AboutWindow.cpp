#include "app/AboutWindow.h"

#include "app/HelpPage.h"
#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "ui/EscapeKey.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvin::app {
namespace {

QLabel *addLine(QVBoxLayout *layout, QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

AboutWindow::AboutWindow(HelpPage::ShowInViewer showInViewer, QWidget *parent)
    : QWidget(parent, Qt::Window), m_showInViewer(std::move(showInViewer))
{
    // A fixed-size window: a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Quorvin"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QLabel *name = addLine(layout, this, QStringLiteral("AboutName"), tr("Quorvin"));
    QFont nameFont(QStringLiteral("Comic Sans MS"));
    nameFont.setPointSizeF(20.25);
    nameFont.setBold(true);
    name->setFont(nameFont);
    m_lines << name;

    m_lines << addLine(layout, this, QStringLiteral("AboutVersion"),
                       tr("Version %1").arg(QStringLiteral(QUORVIN_VERSION)));
    m_lines << addLine(layout, this, QStringLiteral("AboutWhat"),
                       tr("Practise with multiple-choice tests: take them, make them and "
                          "combine them."));
    m_lines << addLine(layout, this, QStringLiteral("AboutLicence"),
                       tr("Free software under the MIT licence."));
    m_lines << addLine(layout, this, QStringLiteral("AboutQt"),
                       tr("Running on Qt %1.").arg(QString::fromLatin1(qVersion())));
    const QString dataFolder =
        QDir::toNativeSeparators(platform::Drives::toHost(platform::FolderTree::rootFolder()));
    m_lines << addLine(layout, this, QStringLiteral("AboutDataText"),
                       tr("Tests and results are kept in c:\\Test, which is this folder:"));
    QLabel *data = addLine(layout, this, QStringLiteral("AboutDataFolder"), dataFolder);
    data->setTextInteractionFlags(Qt::TextSelectableByMouse);
    data->setIndent(fontMetrics().averageCharWidth() * 2);
    m_lines << data;

    m_statusNote = new ui::StatusNote(this);
    // The window keeps its size whether or not a note is shown.
    QSizePolicy notePolicy = m_statusNote->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    m_statusNote->setSizePolicy(notePolicy);
    m_statusNote->hide();
    layout->addWidget(m_statusNote);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto *readMe = new QPushButton(tr("&Read Me"), this);
    readMe->setObjectName(QStringLiteral("AboutReadMe"));
    readMe->setAccessibleName(tr("Read Me"));
    readMe->setAccessibleDescription(tr("Opens the help page"));
    readMe->setAutoDefault(true); // Enter presses the focused button
    connect(readMe, &QPushButton::clicked, this, &AboutWindow::openHelpPage);
    buttons->addWidget(readMe);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("AboutClose"));
    close->setAccessibleName(tr("Close About"));
    close->setAccessibleDescription(tr("Closes this window; Enter and Escape do the same"));
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The window opens with its focus on "Close", so Enter closes it; Escape closes it too.
    close->setFocus(Qt::OtherFocusReason);
    new ui::EscapeKey(this, [this] { hide(); });
}

QString AboutWindow::text() const
{
    QStringList lines;
    for (const QLabel *line : m_lines)
        lines << line->text();
    return lines.join(QLatin1Char('\n'));
}

void AboutWindow::openHelpPage()
{
    m_statusNote->clearNote();
    HelpPage::openFrom(m_statusNote, m_showInViewer);
    m_statusNote->setVisible(!m_statusNote->text().isEmpty());
}

void AboutWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::app
