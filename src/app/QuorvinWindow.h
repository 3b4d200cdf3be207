#pragma once

#include "app/RunState.h"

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
class FailureNote;
class TextBox;
} // namespace quorvin::ui

namespace quorvin::app {

// The main window "Quorvin": the student's window, which holds the run state of a test.
// It owns its controls (from QuorvinWindow.ui) and its timers; loading, asking, review,
// display adjustments and the results records are its event handlers and work on its state.
class QuorvinWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit QuorvinWindow(QWidget *parent = nullptr);
    ~QuorvinWindow() override;

    Ui::QuorvinWindow &form() { return *m_ui; }
    RunState &state() { return m_state; }

    platform::Timer *Timer1() const { return m_timer1; } // exit timer
    platform::Timer *Timer2() const { return m_timer2; } // clock
    platform::Timer *Timer3() const { return m_timer3; } // auto-advance
    platform::Timer *Timer4() const { return m_timer4; } // deferred load

    QList<QRadioButton *> Option1() const; // the four answer selectors
    QList<ui::TextBox *> Text2() const;    // the four choice boxes

    ui::FailureNote *failureNote() const { return m_failureNote; }

    // The window's Load handling; the picker runs it again as a reset.
    void startUp();
    // Makes "START" available once a name, a loaded test and an order choice are present.
    void ReadyCheck();
    // Clears the question display and arms the exit timer.
    void CloseProgram();
    // Refreshes the clock label from the current date and time.
    void refreshClock();
    // The loader: reads the test picked in the test file picker (the hidden File1's click).
    void LoadTest();
    // Click of the hidden GenerateSelections: draws the four choices of every question.
    void generateSelections();

    // Asking and scoring (src/taking/Asking.cpp).
    void onStartNextClicked();                     // "START"/"NEXT": the next question
    void onOption1Clicked(int index);              // an option became selected
    void onOption1KeyPressed(int index, int code); // Enter moves the focus to "DONE"
    void onSelectDoneClicked();                    // "DONE": the pick confirmed and scored
    void onTimer3Tick();                           // auto-advance after a confirmation

    // Review of a finished test (src/taking/Review.cpp).
    void onBackwardClicked();
    void onForwardClicked();

    // The results record of a finished test (src/results/FinishedRecord.cpp) and the steps
    // every results record takes (src/results/RecordSteps.cpp).
    void WriteFinishedRecord();
    void WriteUnfinishedRecord();   // "Save Test": the run so far, at any moment
    void BuildStampText();          // StampText from the clock, fit for a file name
    void CleanStudentName();        // drops the characters a file name may not hold
    QString PrepareResultsFolder(); // the results folder text; the folder made when missing

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectMenus();
    void connectControls();
    void createFolderTree();
    void onNameChanged();
    void onOption5Clicked();
    void onOption6Clicked();
    void openHelpPage();
    void connectLoading();

    // A button pressed from code. Presses made while one is being handled wait and run one
    // after the other, so an automatic run through a long test never nests.
    enum class CodePress
    {
        None,
        StartNext,
        SelectDone
    };
    void pressFromCode(CodePress press);
    void showQuestion();         // the handling of "START"/"NEXT"
    void confirmChoice();        // the handling of "DONE"
    void finishTest();           // after the last confirmation
    void showRecordedPosition(); // a review page

    std::unique_ptr<Ui::QuorvinWindow> m_ui;
    RunState m_state;
    platform::Timer *m_timer1 = nullptr;
    platform::Timer *m_timer2 = nullptr;
    platform::Timer *m_timer3 = nullptr;
    platform::Timer *m_timer4 = nullptr;
    ui::FailureNote *m_failureNote = nullptr;
    bool m_centred = false;
    CodePress m_pendingPress = CodePress::None;
    bool m_handlingPress = false;
};

} // namespace quorvin::app
