#pragma once

#include "platform/Desktop.h"

namespace quorvin::ui {

class DesktopBeeper : public platform::Beeper
{
public:
    void beep() override;
};

// Hides every window before the event loop winds down, so nothing stays on screen meanwhile.
class DesktopProgramEnd : public platform::ProgramEnd
{
public:
    void endProgram() override;
};

class DesktopShell : public platform::ShellOpener
{
public:
    bool open(const QUrl &url) override;
};

// Puts the desktop's beep, program end and shell into the program's services.
void useDesktopServices();

} // namespace quorvin::ui
