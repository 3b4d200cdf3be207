#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorvin {

namespace app {
class AboutWindow;
class QuorvinWindow;
} // namespace app
namespace authoring {
class TestCreatorWindow;
}
namespace combining {
class CombineTestsWindow;
}
namespace editing {
class TestEditor;
}
namespace picking {
class LoadTestFileWindow;
}
namespace progress {
class ResultsBrowser;
class ResumeTest;
} // namespace progress
namespace importing {
class ImportQuestionsWindow;
}
namespace ui {
class HelpViewer;
}
namespace results {
struct ResumableRun;
}

// The running program: its main window and the other windows, each created the first time
// it is shown or touched. A window closed with its close box is destroyed; the next showing
// creates it afresh.
class Program : public QObject
{
    Q_OBJECT

public:
    Program();
    ~Program() override;

    // The running program, or nullptr before startProgram() and after stopProgram(). Only the
    // program's start and end use it; every window is given what it needs when it is made.
    static Program *instance();

    app::QuorvinWindow *mainWindow() const;

    // "Take Test": shows, then enables the test file picker.
    void showLoadTestFile();
    // The test file picker, created (and so started up) when there is none.
    picking::LoadTestFileWindow *loadTestFile();
    // The test file picker, or nullptr while there is none.
    picking::LoadTestFileWindow *existingLoadTestFile() const;
    // "Make Test": shows the test creator.
    void showTestCreator();
    // The test creator, or nullptr while it has not been created or was closed.
    authoring::TestCreatorWindow *testCreator() const;
    // "Edit Test…": shows the test editor, created when there is none. With a drive path it
    // opens that test (asking first about unsaved changes); without one, an editor that holds
    // no test offers the open dialog in "c:\Test\Tests".
    editing::TestEditor *showTestEditor(const QString &drivePath = QString());
    // The test editor, or nullptr while there is none.
    editing::TestEditor *testEditor() const;
    // "Combine Tests": shows, then enables the combine window.
    void showCombineTests();
    // The combine window, created (in its opening state) when there is none.
    combining::CombineTestsWindow *combineTests();
    // The combine window, or nullptr while there is none.
    combining::CombineTestsWindow *existingCombineTests() const;

    // "Import Questions…": shows the import window, created when there is none. Its "Take It"
    // loads the imported test as loadPickedTest() does.
    importing::ImportQuestionsWindow *showImportQuestions();
    // The import window, or nullptr while there is none.
    importing::ImportQuestionsWindow *existingImportQuestions() const;

    // "Results…": shows the results window, created (and reading) when there is none. A
    // practice test it writes is loaded by loadPickedTest().
    progress::ResultsBrowser *showResultsBrowser();
    // "Resume Test": shows the list of saved runs, read afresh; the run chosen there is taken
    // up again in the main window.
    progress::ResumeTest *showResumeTest();
    // Takes up the run the program found cut off at its start, when `wanted` is still that run.
    void resumeInterrupted(const results::ResumableRun &wanted);
    // Loads a test file in the main window as a pick in the test file picker does (a reset
    // and the deferred load while a test is on screen, else the load at once); the picker
    // shows the file as picked and hides. The student's name is kept. An exam in progress
    // gives way only when the student agrees.
    void loadPickedTest(const QString &drivePath);

    app::AboutWindow *about();
    void showAbout();
    void hideAbout();

    // The help page inside the program, for a desktop that cannot open it.
    void showHelpViewer(const QUrl &page);
    // The help viewer, or nullptr while there is none.
    ui::HelpViewer *existingHelpViewer() const;

private:
    // The main window and the test creator ask for the other windows and the help page by
    // signals.
    void connectMainWindow();
    void connectTestCreator(authoring::TestCreatorWindow *creator);

    QPointer<app::QuorvinWindow> m_mainWindow;
    QPointer<app::AboutWindow> m_about;
    QPointer<picking::LoadTestFileWindow> m_loadTestFile;
    QPointer<authoring::TestCreatorWindow> m_testCreator;
    QPointer<combining::CombineTestsWindow> m_combineTests;
    QPointer<editing::TestEditor> m_testEditor;
    QPointer<progress::ResultsBrowser> m_resultsBrowser;
    QPointer<progress::ResumeTest> m_resumeTest;
    QPointer<importing::ImportQuestionsWindow> m_importQuestions;
    QPointer<ui::HelpViewer> m_helpViewer;
};

// Starts the program: reads the command line, creates and shows the main window. When the
// command line asks only for a picture, a version or help, it arranges for the event loop
// to end as soon as that is done.
void startProgram();
// The same with the command line given (the program's name first).
void startProgram(const QStringList &arguments);

// Ends the program's windows without ending the process (for tests that start the program
// again and again in one process).
void stopProgram();

} // namespace quorvin
