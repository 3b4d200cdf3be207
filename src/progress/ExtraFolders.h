#pragma once

#include <QString>
#include <QStringList>

namespace quorvin::progress {

// The folders the user added to the results window (host paths), remembered between starts
// in a settings file of the user's.
namespace ExtraFolders {

QStringList load();
void save(const QStringList &folders);

// The settings file; tests point it at a file of their own. Empty puts the user's back.
void setSettingsFile(const QString &path);
QString settingsFile();

} // namespace ExtraFolders

} // namespace quorvin::progress
