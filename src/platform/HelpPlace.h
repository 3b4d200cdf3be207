#pragma once

#include <QByteArray>
#include <QString>

// Where the program's help page is found on this machine.
namespace quorvin::platform::HelpPlace {

// The copy installed with the program, `relativeToExecutable` from the executable's folder,
// as a canonical path; empty when it is not there (the program runs from where it was built).
QString installedFile(const QString &relativeToExecutable);

// A copy of `page` in the program's data folder under `fileName` ("readme.html"), written
// when missing or different. Empty when the folder or the file cannot be had.
QString writtenCopy(const QByteArray &page, const QString &fileName);

} // namespace quorvin::platform::HelpPlace
