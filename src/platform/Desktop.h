#pragma once

#include <QUrl>

namespace quorvin::platform {

// The system beep.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep();
};

// Ends the program at once: no further handler runs and nothing is saved.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram();
};

// Asks the desktop shell to open a document or address.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual bool open(const QUrl &url);
};

} // namespace quorvin::platform
