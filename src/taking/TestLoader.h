#pragma once

#include <QObject>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::testfiles {
class LoadTestFileWindow;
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

    // Reads the test picked in the test file picker into the run state, ends the program on a
    // test of fewer than 6 questions, numbers the questions, draws the random order of asking
    // and every question's choices, and brings the window into its Loaded state, ending with
    // the window's ReadyCheck (asked for by readyCheckWanted). Does nothing while a test is
    // loaded; `picker` is the picker that exists, or nullptr.
    //
    // A file that cannot be opened, is no longer a test or is not complete is not loaded: the
    // window stays waiting and its red note says what happened to which file.
    void LoadTest(const testfiles::LoadTestFileWindow *picker);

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
