#include "app/HelpPage.h"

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

QString installedCopy()
{
    const QString relative = QStringLiteral("../share/doc/quorvin/readme.html");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(relative);
    return QFileInfo::exists(beside) ? QFileInfo(beside).canonicalFilePath() : QString();
}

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
    const QByteArray page = source.readAll();
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return target;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit())
        return {};
    return target;
}

} // namespace

QUrl url()
{
    QString file = installedCopy();
    if (file.isEmpty())
        file = writtenCopy();
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

} // namespace quorvin::app::HelpPage
