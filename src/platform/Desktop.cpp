/*
 * Ending the program leaves the event loop with code 0; the rest does nothing.
 */
#include "platform/Desktop.h"

#include <QCoreApplication>

namespace quorvin::platform {

void Beeper::beep() {}

void ProgramEnd::endProgram()
{
    QCoreApplication::exit(0);
}

bool ShellOpener::open(const QUrl &)
{
    return false;
}

} // namespace quorvin::platform
