#include "app/Program.h"

#include "app/AboutWindow.h"
#include "app/CommandLine.h"
#include "app/HelpPage.h"
#include "app/MainWindowReturn.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "editing/TestEditor.h"
#include "importing/ImportQuestionsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/FolderTree.h"
#include "platform/HostPaths.h"
#include "progress/ResultsBrowser.h"
#include "progress/ResumeTest.h"
#include "results/RecordText.h"
#include "taking/RunJournalKeeper.h"
#include "ui/AccessibleNames.h"
#include "ui/FormFonts.h"
#include "ui/HelpViewer.h"
#include "ui/StatusNote.h"

#include <QApplication>

namespace quorvin {
namespace {

Program *runningProgram = nullptr;

template <typename Window> void showAndEnable(Window *window)
{
    window->show();
    window->setEnabled(true);
    window->raise();
    window->activateWindow();
}

// The windows that can be minimised come back from the task bar when asked for again.
template <typename Window> void showRestored(Window *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    showAndEnable(window);
}

} // namespace

Program::Program()
{
    runningProgram = this;
    ui::installAccessibleNames();
    m_mainWindow = new app::QuorvinWindow([this](const QUrl &page) { showHelpViewer(page); });
    m_mainWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    connectMainWindow();
}

void Program::connectMainWindow()
{
    using app::QuorvinWindow;
    connect(m_mainWindow, &QuorvinWindow::takeTestRequested, this, &Program::showLoadTestFile,
            Qt::DirectConnection);
    connect(m_mainWindow, &QuorvinWindow::makeTestRequested, this, &Program::showTestCreator,
            Qt::DirectConnection);
    connect(
        m_mainWindow, &QuorvinWindow::editTestRequested, this, [this] { showTestEditor(); },
        Qt::DirectConnection);
    connect(m_mainWindow, &QuorvinWindow::combineTestsRequested, this, &Program::showCombineTests,
            Qt::DirectConnection);
    connect(
        m_mainWindow, &QuorvinWindow::resultsRequested, this, [this] { showResultsBrowser(); },
        Qt::DirectConnection);
    connect(
        m_mainWindow, &QuorvinWindow::resumeTestRequested, this, [this] { showResumeTest(); },
        Qt::DirectConnection);
    connect(
        m_mainWindow, &QuorvinWindow::importQuestionsRequested, this,
        [this] { showImportQuestions(); }, Qt::DirectConnection);
    connect(m_mainWindow, &QuorvinWindow::aboutRequested, this, &Program::showAbout,
            Qt::DirectConnection);
    connect(m_mainWindow, &QuorvinWindow::aboutHideRequested, this, &Program::hideAbout,
            Qt::DirectConnection);
}

Program::~Program()
{
    delete m_resultsBrowser;
    delete m_resumeTest;
    delete m_importQuestions;
    delete m_helpViewer;
    delete m_testCreator;
    delete m_testEditor;
    delete m_about;
    delete m_combineTests;
    delete m_loadTestFile;
    delete m_mainWindow;
    if (runningProgram == this)
        runningProgram = nullptr;
}

Program *Program::instance()
{
    return runningProgram;
}

app::QuorvinWindow *Program::mainWindow() const
{
    return m_mainWindow;
}

void Program::showLoadTestFile()
{
    showAndEnable(loadTestFile());
    m_loadTestFile->focusFileList();
}

picking::LoadTestFileWindow *Program::loadTestFile()
{
    if (!m_loadTestFile) {
        m_loadTestFile = new picking::LoadTestFileWindow();
        // The close box destroys it; the next showing creates it afresh.
        m_loadTestFile->setAttribute(Qt::WA_DeleteOnClose);
        // The main window loads the picked file before the click's handling returns.
        connect(m_loadTestFile, &picking::LoadTestFileWindow::testFilePicked, m_mainWindow,
                &app::QuorvinWindow::onTestFilePicked, Qt::DirectConnection);
        app::returnToMainWindow(*m_loadTestFile, *m_mainWindow);
    }
    return m_loadTestFile;
}

picking::LoadTestFileWindow *Program::existingLoadTestFile() const
{
    return m_loadTestFile;
}

void Program::showTestCreator()
{
    // Created on first use (its Load sets the opening state); later showings only make it
    // visible (a minimised one comes back), and its questions stay as they are.
    if (!m_testCreator) {
        m_testCreator = new authoring::TestCreatorWindow();
        m_testCreator->setAttribute(Qt::WA_DeleteOnClose);
        connectTestCreator(m_testCreator);
        hideAbout(); // the opening state its creation set hides "About"
        app::returnToMainWindow(*m_testCreator, *m_mainWindow);
    }
    m_testCreator->setWindowState(m_testCreator->windowState() & ~Qt::WindowMinimized);
    m_testCreator->show();
    m_testCreator->raise();
    m_testCreator->activateWindow();
}

authoring::TestCreatorWindow *Program::testCreator() const
{
    return m_testCreator;
}

void Program::connectTestCreator(authoring::TestCreatorWindow *creator)
{
    using authoring::TestCreatorWindow;
    connect(creator, &TestCreatorWindow::combineTestsRequested, this, &Program::showCombineTests,
            Qt::DirectConnection);
    connect(creator, &TestCreatorWindow::aboutRequested, this, &Program::showAbout,
            Qt::DirectConnection);
    connect(creator, &TestCreatorWindow::aboutHideRequested, this, &Program::hideAbout,
            Qt::DirectConnection);
    connect(
        creator, &TestCreatorWindow::helpPageRequested, creator,
        [this, creator] {
            app::HelpPage::openFrom(creator->statusNote(),
                                    [this](const QUrl &page) { showHelpViewer(page); });
        },
        Qt::DirectConnection);
    // The test creator hides once its test is written: the main window says where it went.
    connect(
        creator, &TestCreatorWindow::testWritten, m_mainWindow,
        [this](const QString &path) {
            m_mainWindow->statusNote()->confirm(tr("New test saved: %1").arg(path));
        },
        Qt::DirectConnection);
}

editing::TestEditor *Program::showTestEditor(const QString &drivePath)
{
    if (!m_testEditor) {
        m_testEditor = new editing::TestEditor();
        app::returnToMainWindow(*m_testEditor, *m_mainWindow);
    }
    showRestored(m_testEditor.data());
    if (!drivePath.isEmpty())
        m_testEditor->openTest(drivePath);
    else if (m_testEditor->drivePath().isEmpty())
        m_testEditor->chooseTest();
    return m_testEditor;
}

editing::TestEditor *Program::testEditor() const
{
    return m_testEditor;
}

void Program::showCombineTests()
{
    showAndEnable(combineTests());
}

combining::CombineTestsWindow *Program::combineTests()
{
    if (!m_combineTests) {
        m_combineTests = new combining::CombineTestsWindow();
        m_combineTests->setAttribute(Qt::WA_DeleteOnClose);
        app::returnToMainWindow(*m_combineTests, *m_mainWindow);
    }
    return m_combineTests;
}

combining::CombineTestsWindow *Program::existingCombineTests() const
{
    return m_combineTests;
}

progress::ResultsBrowser *Program::showResultsBrowser()
{
    if (!m_resultsBrowser) {
        m_resultsBrowser = new progress::ResultsBrowser();
        m_resultsBrowser->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_resultsBrowser, &progress::ResultsBrowser::practiceTestWritten, this,
                &Program::loadPickedTest);
        // An item of the analysis opens its test in the editor at that question.
        connect(m_resultsBrowser, &progress::ResultsBrowser::questionEditWanted, this,
                [this](const QString &drivePath, int row) {
                    editing::TestEditor *editor = showTestEditor(drivePath);
                    if (editor && editor->drivePath() == drivePath)
                        editor->selectQuestion(row);
                });
    }
    showRestored(m_resultsBrowser.data());
    return m_resultsBrowser;
}

progress::ResumeTest *Program::showResumeTest()
{
    if (!m_resumeTest) {
        m_resumeTest = new progress::ResumeTest();
        m_resumeTest->setAttribute(Qt::WA_DeleteOnClose);
        // The run is rebuilt before the window closes, as one step.
        connect(m_resumeTest, &progress::ResumeTest::resumeWanted, m_mainWindow,
                &app::QuorvinWindow::resumeRun, Qt::DirectConnection);
        connect(
            m_resumeTest, &progress::ResumeTest::interruptedResumeWanted, m_mainWindow,
            [this](const results::ResumableRun &run) { resumeInterrupted(run); },
            Qt::DirectConnection);
        app::returnToMainWindow(*m_resumeTest, *m_mainWindow);
    }
    // Read afresh: records saved since it opened, the run cut off if it is still there.
    const auto &interrupted = m_mainWindow->journal().interrupted();
    m_resumeTest->setInterrupted(interrupted ? std::optional(interrupted->run) : std::nullopt);
    showRestored(m_resumeTest.data());
    return m_resumeTest;
}

void Program::resumeInterrupted(const results::ResumableRun &wanted)
{
    const auto &interrupted = m_mainWindow->journal().interrupted();
    if (!interrupted || interrupted->run != wanted)
        return; // no longer the run cut off
    // Copies: once the run taken up starts, the journal lets go of the interrupted one, which
    // `wanted` may be.
    const results::ResumableRun run = interrupted->run;
    const QString resultsFolder = results::resultsFolderOf(interrupted->journal.testsFolder);
    // Its records go where the run's would have gone; the journal puts back the rest.
    if (!m_mainWindow->resumeRun(run, resultsFolder))
        return; // an exam in progress kept
    m_mainWindow->statusNote()->confirm(tr("Resumed the interrupted test: question %1 of %2.")
                                            .arg(run.unanswered().value(0) + 1)
                                            .arg(run.questions.size()));
}

importing::ImportQuestionsWindow *Program::showImportQuestions()
{
    if (!m_importQuestions) {
        m_importQuestions = new importing::ImportQuestionsWindow();
        m_importQuestions->setAttribute(Qt::WA_DeleteOnClose);
        // "Take It": the imported test is loaded in the main window as if it had been picked.
        connect(m_importQuestions, &importing::ImportQuestionsWindow::takeTestRequested, this,
                [this](const QString &drivePath) {
                    m_importQuestions->close();
                    loadPickedTest(drivePath);
                    m_mainWindow->raise();
                    m_mainWindow->activateWindow();
                });
        // "Edit It": the imported test in the test editor.
        m_importQuestions->setEditingOffered(true);
        connect(m_importQuestions, &importing::ImportQuestionsWindow::editTestRequested, this,
                [this](const QString &drivePath) {
                    editing::TestEditor *editor = showTestEditor(drivePath);
                    editor->raise();
                    editor->activateWindow();
                });
        app::returnToMainWindow(*m_importQuestions, *m_mainWindow);
    }
    showRestored(m_importQuestions.data());
    return m_importQuestions;
}

importing::ImportQuestionsWindow *Program::existingImportQuestions() const
{
    return m_importQuestions;
}

void Program::loadPickedTest(const QString &drivePath)
{
    if (!m_mainWindow->mayLeaveRun())
        return; // an exam in progress kept
    loadTestFile()->showPicked(drivePath);
    m_mainWindow->onTestFilePicked(drivePath);
}

app::AboutWindow *Program::about()
{
    if (!m_about) {
        m_about = new app::AboutWindow([this](const QUrl &page) { showHelpViewer(page); });
        m_about->setAttribute(Qt::WA_DeleteOnClose);
        app::returnToMainWindow(*m_about, *m_mainWindow);
    }
    return m_about;
}

void Program::showAbout()
{
    showAndEnable(about());
}

void Program::hideAbout()
{
    // "About" is made the first time it is shown or asked for: one never made is hidden.
    if (m_about)
        m_about->hide();
}

void Program::showHelpViewer(const QUrl &page)
{
    if (!m_helpViewer) {
        m_helpViewer = new ui::HelpViewer();
        m_helpViewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_helpViewer->showPage(page);
    showAndEnable(m_helpViewer.data());
}

ui::HelpViewer *Program::existingHelpViewer() const
{
    return m_helpViewer;
}

void startProgram()
{
    startProgram(QCoreApplication::arguments());
}

void startProgram(const QStringList &arguments)
{
    ui::installFontSubstitutions();
    const app::CommandLine command = app::CommandLine::parse(arguments);
    if (command.finishesAtOnce()) {
        command.runAndQuit();
        return;
    }
    delete runningProgram;
    auto *program = new Program();
    program->mainWindow()->show();
    if (command.kind() == app::CommandLine::Kind::Edit) {
        // "--edit FILE": the editor opens on that file of the host, as a file manager hands it.
        const QString drivePath = platform::drivePathOfHost(command.editFile());
        editing::TestEditor *editor = program->showTestEditor(drivePath);
        if (drivePath.isEmpty())
            editor->statusNote()->report(
                QCoreApplication::translate("quorvin::Program",
                                            "%1 lies on no drive of the program.")
                    .arg(command.editFile()));
    }
    static bool cleanUpConnected = false;
    if (!cleanUpConnected) {
        cleanUpConnected = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { stopProgram(); });
    }
}

void stopProgram()
{
    delete runningProgram;
}

} // namespace quorvin
