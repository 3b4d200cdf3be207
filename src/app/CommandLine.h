#pragma once

#include "app/AnalyseCommand.h"
#include "exchange/DelimitedColumns.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace quorvin {
class Program;
}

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
        Import,  // --import FILE [--name NAME] [--columns ROLES] [--header yes|no|auto]
        Export,  // --export FORMAT TEST OUT
        Print,   // --print TEST OUT.pdf [--versions N] [--seed S] [--no-key]
        Analyse, // --analyse NAME OUT.csv [--all-attempts] [--folder DIR]...
        Error
    };

    static CommandLine parse(const QStringList &arguments);

    Kind kind() const { return m_kind; }
    QString screenshotFile() const { return m_file; }
    QString editFile() const { return m_file; } // a host path, as the shell gave it
    QString screenshotWindow() const { return m_window; }
    QString error() const { return m_error; }

    // --import: the file and the test's name (empty: proposed from the file).
    QString importFile() const { return m_file; }
    QString importName() const { return m_name; }
    exchange::ColumnChoice importColumns() const { return m_columns; }
    // --export and --print: the test and the file written, as the shell gives them.
    QString testFile() const { return m_test; }
    QString outputFile() const { return m_file; }
    QString exportFormat() const { return m_format; }
    // --print: versions, seed (when given) and whether the answer keys are printed.
    int versions() const { return m_versions; }
    std::optional<quint64> seed() const { return m_seed; }
    bool includeKey() const { return m_includeKey; }

    // True for the forms that work on files and need no window (they draw, at most).
    bool worksOnFiles() const
    {
        return m_kind == Kind::Import || m_kind == Kind::Export || m_kind == Kind::Print ||
               m_kind == Kind::Analyse;
    }
    // Does an --import, --export or --print; messages go to standard error, the result line
    // of an import to standard output. Returns the exit code: 0 done, 1 failed.
    int runOnFiles() const;

    bool finishesAtOnce() const { return m_kind != Kind::Run && m_kind != Kind::Edit; }

    // Does what the command line asks and arranges for the event loop to end with the
    // matching exit code as soon as it starts.
    void runAndQuit() const;

    // --analyse: the test's name, the file, which attempts and the folders added.
    const AnalyseRequest &analyseRequest() const { return m_analyse; }

    static QString helpText();

private:
    Kind m_kind = Kind::Run;
    QString m_file;
    QString m_window = QStringLiteral("Quorvin");
    QString m_error;
    QString m_name;
    QString m_test;
    QString m_format;
    int m_versions = 1;
    std::optional<quint64> m_seed;
    bool m_includeKey = true;
    exchange::ColumnChoice m_columns;
    AnalyseRequest m_analyse;

    bool parseImport(const QStringList &operands);
    bool parseExport(const QStringList &operands);
    bool parsePrint(const QStringList &operands);
};

// Answers the forms that need no window ("--version", "--help", "--import", "--export",
// "--print", and a command line not understood) before any window system is touched, so they work
// without a display ("--print" draws on the offscreen platform when no display is there). Returns
// the exit code when it answered one.
std::optional<int> answerWithoutWindows(int argc, char *argv[]);

// The names of the windows that --screenshot can picture.
QStringList pictureWindowNames();

// The window of that name of the running `program`, shown as its picture shows it; nullptr for
// a name pictureWindowNames() does not hold.
QWidget *pictureWindow(Program *program, const QString &windowName);

// Renders a window of a freshly started program to a PNG file. Returns false and sets
// errorText when the window is unknown or the picture cannot be written.
bool saveWindowPicture(const QString &windowName, const QString &file, QString *errorText);

} // namespace quorvin::app
