#include "app/HelpPage.h"

#include "platform/HelpPlace.h"
#include "platform/Services.h"
#include "ui/StatusNote.h"

#include <QCoreApplication>
#include <QFile>

// The help page is compiled into the program's static library; make sure it is linked in.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace quorvin::app::HelpPage {
namespace {

constexpr char ResourcePath[] = ":/quorvin/help/readme.html";

// The page compiled into the program, with its version filled in; empty when it cannot be read.
QByteArray compiledPage()
{
    initHelpResource();
    QFile source(QString::fromLatin1(ResourcePath));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // The installed copy gets its version when it is installed; this one gets it here.
    return source.readAll().replace("@QUORVIN_VERSION@", QUORVIN_VERSION);
}

} // namespace

QString installedFile()
{
    // Where the install rules put the page, seen from the folder of the executable.
    return platform::HelpPlace::installedFile(QStringLiteral(QUORVIN_HELP_FROM_BINDIR));
}

QUrl url()
{
    QString file = installedFile();
    if (file.isEmpty()) {
        const QByteArray page = compiledPage();
        if (!page.isEmpty())
            file = platform::HelpPlace::writtenCopy(page);
    }
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

Opened open(const ShowInViewer &showInViewer)
{
    const QUrl page = url();
    if (page.isEmpty())
        return Opened::Not;
    if (platform::services().shell->open(page))
        return Opened::ByDesktop;
    if (!showInViewer)
        return Opened::Not;
    showInViewer(page);
    return Opened::InViewer;
}

QString noteFor(Opened opened)
{
    switch (opened) {
    case Opened::ByDesktop:
        return QString();
    case Opened::InViewer:
        return QCoreApplication::translate(
            "HelpPage", "The desktop could not open the help page; it is shown in Quorvin Help.");
    case Opened::Not:
        break;
    }
    return QCoreApplication::translate("HelpPage", "Could not open the help page.");
}

void openFrom(ui::StatusNote *statusLine, const ShowInViewer &showInViewer)
{
    const Opened opened = open(showInViewer);
    if (opened == Opened::Not)
        statusLine->report(noteFor(opened));
    else if (opened == Opened::InViewer)
        statusLine->confirm(noteFor(opened));
}

} // namespace quorvin::app::HelpPage
