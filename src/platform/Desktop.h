#pragma once

#include <QUrl>

namespace quorvin::platform {

// The desktop's services as the program uses them. These versions need no window system:
// ui::useDesktopServices() puts in the desktop's own, which the program uses.

// The system beep; silent here.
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

// Asks the desktop shell to open a document or address; without a desktop nothing opens.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual bool open(const QUrl &url);
};

} // namespace quorvin::platform
