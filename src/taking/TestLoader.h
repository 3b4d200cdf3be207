#pragma once

#include <QObject>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::taking {

struct RunState;

// The main window's loader, on its form and the run state.
class TestLoader : public QObject
{
    Q_OBJECT

public:
    TestLoader(Ui::QuorvinWindow &form, RunState &state, ui::StatusNote &note,
               QObject *parent = nullptr);

    // Reads the test file at `drivePath` ("c:\Test\Tests\Capitals.csv") into the run state,
    // ends the program on a test of fewer than 6 questions, numbers the questions, draws the
    // random order of asking and every question's choices, and brings the window into its
    // Loaded state, ending with the window's ReadyCheck (asked for by readyCheckWanted). Does
    // nothing while a test is loaded. The file's folder becomes the run's tests folder, whose
    // "Results" folder gets the run's records.
    //
    // An empty path, or a file that cannot be opened, is no longer a test or is not complete,
    // is not loaded: the window stays waiting and its red note says what happened to which file.
    void load(const QString &drivePath);

    // Click of the hidden GenerateSelections: draws the four choices of every question.
    void generateSelections();

Q_SIGNALS:
    void readyCheckWanted();

private:
    void reportFile(const char *message, const QString &path);
    void showLoadedTest(const QString &testName);

    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
    ui::StatusNote &m_note;
};

} // namespace quorvin::taking
