#include "app/HelpPage.h"

#include "platform/HelpPlace.h"
#include "platform/Services.h"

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

bool open()
{
    const QUrl page = url();
    return !page.isEmpty() && platform::services().shell->open(page);
}

} // namespace quorvin::app::HelpPage
