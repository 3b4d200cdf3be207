#pragma once

#include "testfiles/TestContent.h"

#include <QList>
#include <QObject>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::ui {
class HiddenLists;
class StatusNote;
} // namespace quorvin::ui

namespace quorvin::taking {

struct RunState;

// The main window's loader, on its form and the run state.
class TestLoader : public QObject
{
    Q_OBJECT

public:
    TestLoader(Ui::QuorvinWindow &form, ui::HiddenLists &hiddenLists, RunState &state,
               ui::StatusNote &note, QObject *parent = nullptr);

    // Reads the test file at `drivePath` ("c:\Test\Tests\Capitals.csv") into the run state,
    // numbers the questions, draws the random order of asking and every question's choices,
    // and brings the window into its Loaded state, ending with the window's ReadyCheck (asked
    // for by readyCheckWanted). Does nothing while a test is loaded. The file's folder becomes
    // the run's tests folder, whose "Results" folder gets the run's records.
    //
    // An empty path, or a file that cannot be opened, is no longer a test, is not complete or
    // holds fewer than 6 questions, is not loaded: the window stays waiting and its red note
    // says what happened to which file (for a short test, how many questions it has).
    void load(const QString &drivePath);

    // Click of the hidden GenerateSelections: draws the four choices of every question.
    void generateSelections();

Q_SIGNALS:
    void readyCheckWanted();

private:
    void reportFile(const QString &message, const QString &path);
    // What of the lines after the test's end line was not used, and why, then the exam's note.
    void reportLeftOut(const QList<testfiles::LeftOutLine> &leftOut, const QString &examNote);
    void showLoadedTest(const QString &testName);

    Ui::QuorvinWindow &m_ui;
    ui::HiddenLists &m_hiddenLists;
    RunState &m_state;
    ui::StatusNote &m_note;
};

} // namespace quorvin::taking
