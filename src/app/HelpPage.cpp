#include "app/HelpPage.h"

#include "app/Translations.h"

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

// The page's file name in the language the program speaks: "readme.de.html" for German,
// "readme.html" for English.
QString pageName(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("readme.html")
                              : QStringLiteral("readme.%1.html").arg(language);
}

// The page compiled into the program in the language it speaks (English where that page is
// missing), with its version filled in; empty when it cannot be read.
QByteArray compiledPage()
{
    initHelpResource();
    const QString folder = QStringLiteral(":/quorvin/help/");
    QFile source(folder + pageName(installedLanguage()));
    if (!source.exists())
        source.setFileName(folder + pageName(QString()));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // The installed copy gets its version when it is installed; this one gets it here.
    return source.readAll().replace("@QUORVIN_VERSION@", QUORVIN_VERSION);
}

} // namespace

QString installedFile()
{
    // Where the install rules put the page, seen from the folder of the executable; the pages
    // of other languages lie beside the English one.
    const QString english = QStringLiteral(QUORVIN_HELP_FROM_BINDIR);
    const QString language = installedLanguage();
    if (!language.isEmpty()) {
        const QString translated = platform::HelpPlace::installedFile(
            english.chopped(int(pageName(QString()).size())) + pageName(language));
        if (!translated.isEmpty())
            return translated;
    }
    return platform::HelpPlace::installedFile(english);
}

QUrl url()
{
    QString file = installedFile();
    if (file.isEmpty()) {
        const QByteArray page = compiledPage();
        if (!page.isEmpty())
            file = platform::HelpPlace::writtenCopy(page, pageName(installedLanguage()));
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
