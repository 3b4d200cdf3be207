#pragma once

#include "app/HelpPage.h"
#include "taking/RunState.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class QRadioButton;
namespace Ui {
class QuorvinWindow;
}

namespace quorvin::platform {
class Timer;
}
namespace quorvin::ui {
class HiddenLists;
class StatusNote;
class TextBox;
} // namespace quorvin::ui
namespace quorvin::taking {
class Asking;
class DisplayAdjustments;
class ExamTimeLeft;
class ResultsRecords;
class Review;
class RunJournalKeeper;
class TestLoader;
} // namespace quorvin::taking

namespace quorvin::results {
struct ResumableRun;
}

namespace quorvin::app {

class MainWindowKeys;

// The main window "Quorvin": the student's window, which holds the run state of a test.
// It owns its controls (from QuorvinWindow.ui), its timers and the run state, and keeps the
// start-up, the readiness check, the clock, the menus and the ending. Loading, asking, review,
// the display adjustments and the results records are classes of taking/ that work on its
// form and run state; the window creates them and connects them to its controls. The other
// windows are the program's: the menus ask for them by signals.
class QuorvinWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `showInViewer` shows the help page where the desktop cannot.
    explicit QuorvinWindow(HelpPage::ShowInViewer showInViewer, QWidget *parent = nullptr);
    ~QuorvinWindow() override;

    Ui::QuorvinWindow &form() { return *m_ui; }
    // File1, Dir1, Dir2 and Drive1, made when first asked for.
    ui::HiddenLists &hiddenLists() { return *m_hiddenLists; }
    taking::RunState &state() { return m_state; }

    platform::Timer *Timer1() const { return m_timer1; }               // exit timer
    platform::Timer *Timer2() const { return m_timer2; }               // clock
    platform::Timer *Timer3() const { return m_timer3; }               // auto-advance
    platform::Timer *Timer4() const { return m_timer4; }               // deferred load
    platform::Timer *TimeLeftTimer() const { return m_timeLeftTimer; } // an exam's clock

    QList<QRadioButton *> Option1() const; // the four answer selectors
    QList<ui::TextBox *> Text2() const;    // the four choice boxes

    ui::StatusNote *statusNote() const { return m_statusNote; }

    // The window's Load handling; the picker runs it again as a reset.
    void startUp();
    // Makes "START" available once a name, a loaded test and an order choice are present.
    void ReadyCheck();
    // Clears the question display and arms the exit timer.
    void CloseProgram();
    // Refreshes the clock label from the current date and time.
    void refreshClock();
    // The loader (taking::TestLoader) on the test file at `drivePath`.
    void LoadTest(const QString &drivePath);
    // A test file picked (in the picker, or written as a practice test): with a test on
    // screen, reset now and load it on the deferred-load tick (Timer4); otherwise load at once.
    void onTestFilePicked(const QString &drivePath);
    // Takes up a saved run again in place of whatever is on screen: a reset, the run rebuilt
    // from its unfinished record (taking/RunResume.h), its records to go to the "Results"
    // folder that holds `recordFile`, and the first unanswered question asked when a name
    // is present.
    // An exam in progress is not replaced unasked: false when the student keeps it.
    bool resumeRun(const results::ResumableRun &run, const QString &recordFile);
    // Whether the run on screen may give way to another test: true unless an exam is in
    // progress and the student, asked, keeps it.
    bool mayLeaveRun();

    taking::Asking &asking() const { return *m_asking; }
    taking::Review &review() const { return *m_review; }
    taking::TestLoader &loader() const { return *m_loader; }
    taking::ResultsRecords &records() const { return *m_records; }
    taking::RunJournalKeeper &journal() const { return *m_journal; }

Q_SIGNALS:
    // The menu entries that open the program's other windows.
    void takeTestRequested();
    void makeTestRequested();
    void editTestRequested();
    void combineTestsRequested();
    void resultsRequested();
    void resumeTestRequested();
    void importQuestionsRequested();
    void aboutRequested();
    // The start-up hides "About".
    void aboutHideRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void connectMenus();
    void connectControls();
    void createFolderTree();
    void onNameChanged();
    void onOption5Clicked();
    void onOption6Clicked();
    void openHelpPage();
    void connectLoading();
    // "DONE" is read with the choice it confirms: "Confirm Choice 2: Oslo", or its role alone
    // before a pick.
    void nameConfirmButton();
    // An exam is under way: started, not yet finished.
    bool examInProgress() const;
    // "Save Test" is offered except during an exam.
    void offerSaveTest();
    // Before an exam in progress is left, the student is asked; true when it may end.
    bool mayEndExam(const QString &question);
    void onExamTimeUp();

    std::unique_ptr<Ui::QuorvinWindow> m_ui;
    std::unique_ptr<ui::HiddenLists> m_hiddenLists;
    HelpPage::ShowInViewer m_showInViewer;
    taking::RunState m_state;
    QString m_deferredTest; // the test the deferred load loads
    QString m_confirmRole;  // "DONE"'s role, as its form names it
    platform::Timer *m_timer1 = nullptr;
    platform::Timer *m_timer2 = nullptr;
    platform::Timer *m_timer3 = nullptr;
    platform::Timer *m_timer4 = nullptr;
    platform::Timer *m_timeLeftTimer = nullptr;
    taking::ExamTimeLeft *m_examTime = nullptr;
    ui::StatusNote *m_statusNote = nullptr;
    taking::TestLoader *m_loader = nullptr;
    taking::Asking *m_asking = nullptr;
    taking::Review *m_review = nullptr;
    taking::DisplayAdjustments *m_adjustments = nullptr;
    taking::ResultsRecords *m_records = nullptr;
    taking::RunJournalKeeper *m_journal = nullptr;
    MainWindowKeys *m_keys = nullptr;
    bool m_centred = false;
};

} // namespace quorvin::app
