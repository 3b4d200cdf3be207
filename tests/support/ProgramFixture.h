#pragma once

#include "support/Doubles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace quorvin {
class Program;
namespace app {
class QuorvinWindow;
}
namespace progress {
class ResultsBrowser;
}
} // namespace quorvin

namespace quorvin::testing {

// A fresh drive c: in a temporary folder, a fresh data folder of the program (XDG_DATA_HOME,
// where its run journal goes) and the platform doubles. start() runs the real program
// in-process on them; the fixture stops the program when it goes.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();

    Program *start();
    void stop();

    app::QuorvinWindow *mainWindow() const;

    QString hostPath(const QString &drivePath) const;
    QString root() const { return m_drive.path(); }
    QString dataHome() const { return m_dataHome.path(); }
    // Writes bytes to a file given by drive path, creating its folders.
    void writeFile(const QString &drivePath, const QByteArray &bytes) const;
    QByteArray readFile(const QString &drivePath) const;
    bool exists(const QString &drivePath) const;

    Doubles doubles;

private:
    QTemporaryDir m_drive;
    QTemporaryDir m_dataHome;
    QByteArray m_previousDrive;
    QByteArray m_previousDataHome;
};

// Opens "Results and Progress" from the running program's File menu and waits until it has read
// the records; nullptr when no such window shows.
progress::ResultsBrowser *openResults();

} // namespace quorvin::testing
