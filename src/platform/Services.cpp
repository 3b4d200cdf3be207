#include "platform/Services.h"

namespace quorvin::platform {

void Services::useSystem()
{
    clock = std::make_unique<Clock>();
    regional = std::make_unique<RegionalForms>();
    random = std::make_unique<RandomSource>();
    beeper = std::make_unique<Beeper>();
    programEnd = std::make_unique<ProgramEnd>();
    shell = std::make_unique<ShellOpener>();
    files = std::make_unique<FileSystem>();
}

Services &Services::instance()
{
    static Services services = [] {
        Services fresh;
        fresh.useSystem();
        return fresh;
    }();
    return services;
}

} // namespace quorvin::platform
