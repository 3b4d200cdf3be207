/*
 * Keeps a list of folders under one key of an INI file. Each load() and save() asks settingsFile()
 * afresh, so a path given to setSettingsFile() applies from the next call.
 */
#include "progress/ExtraFolders.h"

#include <QSettings>
#include <QStandardPaths>

namespace quorvin::progress::ExtraFolders {
namespace {

const QString Key = QStringLiteral("ResultsBrowser/extraFolders");

QString &chosenFile()
{
    static QString file;
    return file;
}

} // namespace

void setSettingsFile(const QString &path)
{
    chosenFile() = path;
}

QString settingsFile()
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvin/results.ini");
}

QStringList load()
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    // A key not yet saved gives an empty list.
    return settings.value(Key).toStringList();
}

void save(const QStringList &folders)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // The new list replaces the whole stored one.
    settings.setValue(Key, folders);
    settings.sync();
}

} // namespace quorvin::progress::ExtraFolders
