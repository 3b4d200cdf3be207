#include "app/HelpPage.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// The help page is compiled into the program's static library; make sure it is linked in.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace quorvin::app::HelpPage {
namespace {

constexpr char ResourcePath[] = ":/quorvin/help/readme.html";

QString writtenCopy()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString target = QDir(folder).filePath(QStringLiteral("readme.html"));
    initHelpResource();
    QFile source(QString::fromLatin1(ResourcePath));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // The installed copy gets its version when it is installed; this one gets it here.
    const QByteArray page = source.readAll().replace("@QUORVIN_VERSION@", QUORVIN_VERSION);
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return target;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit())
        return {};
    return target;
}

} // namespace

QString installedFile()
{
    // Where the install rules put the page, seen from the folder of the executable.
    const QString relative = QStringLiteral(QUORVIN_HELP_FROM_BINDIR);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(relative);
    return QFileInfo::exists(beside) ? QFileInfo(beside).canonicalFilePath() : QString();
}

QUrl url()
{
    QString file = installedFile();
    if (file.isEmpty())
        file = writtenCopy();
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

bool open()
{
    const QUrl page = url();
    return !page.isEmpty() && platform::services().shell->open(page);
}

} // namespace quorvin::app::HelpPage
