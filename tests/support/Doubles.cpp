#include "support/Doubles.h"

#include <QDir>

namespace quorvin::testing {

QString onDriveZ(const QString &hostFolder)
{
    QString path = QDir::cleanPath(hostFolder);
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("z:") + path;
}

Doubles installDoubles()
{
    auto &services = platform::services();
    Doubles doubles;
    auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2021, 11, 5), QTime(9, 8, 7)));
    doubles.clock = clock.get();
    services.clock = std::move(clock);
    services.regional = std::make_unique<platform::RegionalForms>(QLocale::c());
    auto random = std::make_unique<ScriptedRandom>();
    doubles.random = random.get();
    services.random = std::move(random);
    auto beeper = std::make_unique<CountingBeeper>();
    doubles.beeper = beeper.get();
    services.beeper = std::move(beeper);
    auto programEnd = std::make_unique<CountingProgramEnd>();
    doubles.programEnd = programEnd.get();
    services.programEnd = std::move(programEnd);
    auto shell = std::make_unique<RecordingShell>();
    doubles.shell = shell.get();
    services.shell = std::move(shell);
    auto files = std::make_unique<LoggingFileSystem>();
    doubles.files = files.get();
    services.files = std::move(files);
    return doubles;
}

} // namespace quorvin::testing
