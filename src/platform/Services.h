#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/RandomSource.h"
#include "platform/RegionalForms.h"

#include <memory>

namespace quorvin::platform {

// The platform services the program uses, in one place so tests can put doubles in.
struct Services
{
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RegionalForms> regional;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<ProgramEnd> programEnd;
    std::unique_ptr<ShellOpener> shell;
    std::unique_ptr<FileSystem> files;

    // Puts the real implementations back.
    void useSystem();

    static Services &instance();
};

inline Services &services()
{
    return Services::instance();
}

} // namespace quorvin::platform
