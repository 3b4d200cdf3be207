#pragma once

#include "testfiles/TestContent.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class QListWidget;
namespace Ui {
class TestCreatorWindow;
}

namespace quorvin::ui {
class StatusNote;
class LineBox;
class TextBox;
} // namespace quorvin::ui

namespace quorvin::authoring {

// The "TestCreator" window, where a new test is typed one question at a time. The test typed so
// far is one value (test()): the name as the name box holds it and the questions stored. The
// question number and the four "Feedback" lists are drawn from it; "DONE" writes it as a new
// test file in the new-tests folder and resets and hides the window. Enter presses a focused "Next"
// or "DONE"; Escape closes the window while it holds no work.
class TestCreatorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TestCreatorWindow(QWidget *parent = nullptr);
    ~TestCreatorWindow() override;

    Ui::TestCreatorWindow &form() { return *m_ui; }
    ui::StatusNote *statusNote() const { return m_statusNote; }

    // The test typed so far: its name as the name box holds it, its stored questions in order
    // (no given wrong answers, no exam settings).
    const testfiles::TestContent &test() const { return m_test; }
    // How many questions are stored, and so the slot of the next one.
    int NextSlot() const { return static_cast<int>(m_test.questions.size()); }

    // "Next" is available while all four boxes hold text; "DONE" between questions, while a
    // name and a stationary part are present and neither a fluid part nor an answer.
    void EnableButtons();
    // Removes carriage returns and line feeds from a box; writes back only when one was there.
    void StripLineBreaks(ui::TextBox *box);
    void StripLineBreaks(ui::LineBox *box);
    // Back to the opening state, focus in the name box, hidden.
    void ResetAndHide();

Q_SIGNALS:
    // Its menus and its opening state ask for the program's other windows and its help page.
    // A window made before these are connected asks nobody: its creator sees to the hiding.
    void combineTestsRequested(); // "Combine Tests"
    void helpPageRequested();     // "Read Me": the help page, or this window's note says why not
    void aboutRequested();        // "About"
    void aboutHideRequested();    // the opening state hides "About"
    // "DONE" wrote the new test at this drive path; the window hides, so another says so.
    void testWritten(const QString &drivePath);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectMenus();
    void connectBoxes();
    void arrangeTabOrder();
    void connectKeys();
    bool holdsNoWork() const; // no stored question and no typed text
    void setOpeningState();
    void storeQuestion();
    void showStoredQuestions();
    void noteShortTest();
    void writeTest();
    QList<QListWidget *> dataLists() const;

    void onTestNameKey(int code);
    void onStationaryKey(int code);
    void onFluidKey(int code);
    void onAnswerKey(int code);

    std::unique_ptr<Ui::TestCreatorWindow> m_ui;
    ui::StatusNote *m_statusNote = nullptr;
    testfiles::TestContent m_test;
    bool m_centred = false;
};

} // namespace quorvin::authoring
