#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class LoadTestFile;
}

namespace quorvin::platform {
class Timer;
}
namespace quorvin::ui {
class FolderLists;
class StatusNote;
} // namespace quorvin::ui

namespace quorvin::picking {

// The window "LoadTestFile", in which the student picks the test to take: a drive list, a
// folder list and the "*.csv" files of the chosen folder. A click on a test file hides the
// window and hands on the file's path (testFilePicked); the main window then loads it,
// resetting first when a test is on screen. Escape closes the window as its close box does.
class LoadTestFileWindow : public QWidget
{
    Q_OBJECT

public:
    // Created hidden and disabled; creation runs the window's start-up.
    explicit LoadTestFileWindow(QWidget *parent = nullptr);
    ~LoadTestFileWindow() override;

    Ui::LoadTestFile &form() { return *m_ui; }
    platform::Timer *Timer1() const { return m_timer1; } // blinks "IMPORTANT"

    // The folder chosen in Dir1.
    QString folder() const;
    // The file selected in File1, or empty.
    QString selectedFileName() const;

    // The tests folder followed by a backslash, set at start-up.
    QString testlocation;

    // The window's Load handling: opens on "c:\Test\Tests".
    void startUp();

    // A test picked elsewhere (a practice test the results window wrote): the lists move to
    // its folder and select it, and the window hides as after a pick here. Nothing is emitted.
    void showPicked(const QString &drivePath);

    // Puts the focus in the file list, where Enter or Space picks the current file. Each
    // showing of the window starts there; the window is enabled only once it is shown, so
    // this is called then.
    void focusFileList();

Q_SIGNALS:
    // A test file was clicked and the window has hidden itself. `drivePath` is the file's
    // path on its drive ("c:\Test\Tests\Capitals.csv"); the connection must be direct, so
    // the load follows the click at once.
    void testFilePicked(const QString &drivePath);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onFile1Clicked();
    void blink();

    std::unique_ptr<Ui::LoadTestFile> m_ui;
    platform::Timer *m_timer1 = nullptr;
    ui::FolderLists *m_lists = nullptr; // ties Drive1, Dir1 and File1 together
    ui::StatusNote *m_note = nullptr;   // the status line
    bool m_centred = false;
};

} // namespace quorvin::picking
