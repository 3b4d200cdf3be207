#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvin::app {

// The program's command line. With no arguments the program starts as usual; the other
// forms do one thing and end.
class CommandLine
{
public:
    enum class Kind
    {
        Run,
        Edit, // runs with the test editor open on a file
        Screenshot,
        Version,
        Help,
        Error
    };

    static CommandLine parse(const QStringList &arguments);

    Kind kind() const { return m_kind; }
    QString screenshotFile() const { return m_file; }
    QString editFile() const { return m_file; } // a host path, as the shell gave it
    QString screenshotWindow() const { return m_window; }
    QString error() const { return m_error; }

    bool finishesAtOnce() const { return m_kind != Kind::Run && m_kind != Kind::Edit; }

    // Does what the command line asks and arranges for the event loop to end with the
    // matching exit code as soon as it starts.
    void runAndQuit() const;

    static QString helpText();

private:
    Kind m_kind = Kind::Run;
    QString m_file;
    QString m_window = QStringLiteral("Quorvin");
    QString m_error;
};

// Answers the forms that need no window ("--version", "--help") before any window system is
// touched, so they work without a display. Returns the exit code when it answered one.
std::optional<int> answerWithoutWindows(int argc, char *argv[]);

// The names of the windows that --screenshot can picture.
QStringList pictureWindowNames();

// Renders a window of a freshly started program to a PNG file. Returns false and sets
// errorText when the window is unknown or the picture cannot be written.
bool saveWindowPicture(const QString &windowName, const QString &file, QString *errorText);

} // namespace quorvin::app
