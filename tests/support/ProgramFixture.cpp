#include "support/ProgramFixture.h"

#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "platform/Drives.h"
#include "progress/ExtraFolders.h"
#include "progress/ResultsBrowser.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvin::testing {

ProgramFixture::ProgramFixture()
    : m_previousDrive(qgetenv("QUORVIN_DRIVE_C")), m_previousDataHome(qgetenv("XDG_DATA_HOME"))
{
    qputenv("QUORVIN_DRIVE_C", m_drive.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    platform::Drives::resetCurrentFolders();
    doubles = installDoubles();
    // The results window's remembered folders: a settings file apart from the user's, empty
    // for each fixture.
    static QTemporaryDir settings;
    const QString settingsFile = settings.filePath(QStringLiteral("settings.ini"));
    QFile::remove(settingsFile);
    progress::ExtraFolders::setSettingsFile(settingsFile);
}

ProgramFixture::~ProgramFixture()
{
    stop();
    platform::services().useSystem();
    progress::ExtraFolders::setSettingsFile(QString());
    if (m_previousDrive.isNull())
        qunsetenv("QUORVIN_DRIVE_C");
    else
        qputenv("QUORVIN_DRIVE_C", m_previousDrive);
    if (m_previousDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_previousDataHome);
}

Program *ProgramFixture::start()
{
    stop();
    auto *program = new Program();
    program->mainWindow()->show();
    return program;
}

void ProgramFixture::stop()
{
    stopProgram();
}

app::QuorvinWindow *ProgramFixture::mainWindow() const
{
    return Program::instance() ? Program::instance()->mainWindow() : nullptr;
}

QString ProgramFixture::hostPath(const QString &drivePath) const
{
    return platform::Drives::toHost(drivePath);
}

void ProgramFixture::writeFile(const QString &drivePath, const QByteArray &bytes) const
{
    const QString host = hostPath(drivePath);
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile file(host);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray ProgramFixture::readFile(const QString &drivePath) const
{
    QFile file(hostPath(drivePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramFixture::exists(const QString &drivePath) const
{
    return QFileInfo::exists(hostPath(drivePath));
}

progress::ResultsBrowser *openResults()
{
    Program::instance()->mainWindow()->form().mnuResultsItem->trigger();
    progress::ResultsBrowser *browser = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<progress::ResultsBrowser *>(window);
            found && found->isVisible())
            browser = found;
    }
    if (browser)
        browser->waitUntilRead();
    return browser;
}

} // namespace quorvin::testing
