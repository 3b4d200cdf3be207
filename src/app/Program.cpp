#include "app/Program.h"

#include "app/AboutWindow.h"
#include "app/CommandLine.h"
#include "app/HelpPage.h"
#include "app/QuorvinWindow.h"
#include "app/WindowKeys.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "importing/ImportQuestionsWindow.h"
#include "platform/FolderTree.h"
#include "progress/ResultsBrowser.h"
#include "testfiles/LoadTestFileWindow.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "ui/FormFonts.h"
#include "ui/HelpViewer.h"
#include "ui/StatusNote.h"
#include "ui_LoadTestFile.h"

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

} // namespace

Program::Program()
{
    runningProgram = this;
    m_mainWindow = new app::QuorvinWindow();
    m_mainWindow->setAttribute(Qt::WA_DeleteOnClose, false);
}

Program::~Program()
{
    delete m_resultsBrowser;
    delete m_importQuestions;
    delete m_helpViewer;
    delete m_testCreator;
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
    app::focusFileList(*m_loadTestFile);
}

testfiles::LoadTestFileWindow *Program::loadTestFile()
{
    if (!m_loadTestFile) {
        m_loadTestFile = new testfiles::LoadTestFileWindow();
        // The close box destroys it; the next showing creates it afresh.
        m_loadTestFile->setAttribute(Qt::WA_DeleteOnClose);
        // The main window loads the picked file before the click's handling returns.
        connect(m_loadTestFile, &testfiles::LoadTestFileWindow::testFilePicked, m_mainWindow,
                &app::QuorvinWindow::onTestFilePicked, Qt::DirectConnection);
        app::equipLoadTestFile(*m_loadTestFile);
        app::returnToMainWindow(*m_loadTestFile);
    }
    return m_loadTestFile;
}

testfiles::LoadTestFileWindow *Program::existingLoadTestFile() const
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
        app::equipTestCreator(*m_testCreator);
        app::returnToMainWindow(*m_testCreator);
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
        [creator] { app::HelpPage::openFrom(creator->statusNote()); }, Qt::DirectConnection);
    // The test creator hides once its test is written: the main window says where it went.
    connect(
        creator, &TestCreatorWindow::testWritten, m_mainWindow,
        [this](const QString &path) {
            m_mainWindow->statusNote()->confirm(tr("New test saved: %1").arg(path));
        },
        Qt::DirectConnection);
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
        app::equipCombineTests(*m_combineTests);
        app::returnToMainWindow(*m_combineTests);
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
    }
    m_resultsBrowser->setWindowState(m_resultsBrowser->windowState() & ~Qt::WindowMinimized);
    showAndEnable(m_resultsBrowser.data());
    return m_resultsBrowser;
}

importing::ImportQuestionsWindow *Program::showImportQuestions()
{
    if (!m_importQuestions) {
        m_importQuestions = new importing::ImportQuestionsWindow();
        m_importQuestions->setAttribute(Qt::WA_DeleteOnClose);
        // "Take It": the imported test is loaded in the main window as if it had been picked.
        connect(m_importQuestions, &importing::ImportQuestionsWindow::takeTestRequested, this,
                [this](const QString &drivePath) {
                    if (loadPickedTest(drivePath)) {
                        m_importQuestions->close();
                        m_mainWindow->raise();
                        m_mainWindow->activateWindow();
                    } else {
                        m_importQuestions->statusNote()->report(
                            tr("%1 could not be loaded.").arg(drivePath));
                    }
                });
        app::returnToMainWindow(*m_importQuestions);
    }
    m_importQuestions->setWindowState(m_importQuestions->windowState() & ~Qt::WindowMinimized);
    showAndEnable(m_importQuestions.data());
    return m_importQuestions;
}

importing::ImportQuestionsWindow *Program::existingImportQuestions() const
{
    return m_importQuestions;
}

bool Program::loadPickedTest(const QString &drivePath)
{
    const qsizetype split = drivePath.lastIndexOf(QLatin1Char('\\'));
    if (split < 0)
        return false;
    Ui::LoadTestFile &picker = loadTestFile()->form();
    if (!picker.Dir1->setPath(drivePath.left(split)))
        return false;
    picker.File1->refresh();
    if (!picker.File1->selectFile(drivePath.mid(split + 1)))
        return false;
    // The picker's own click: it reads the header, hides the picker and loads.
    Q_EMIT picker.File1->clicked();
    return true;
}

app::AboutWindow *Program::about()
{
    if (!m_about) {
        m_about = new app::AboutWindow();
        m_about->setAttribute(Qt::WA_DeleteOnClose);
        app::returnToMainWindow(*m_about);
    }
    return m_about;
}

void Program::showAbout()
{
    showAndEnable(about());
}

void Program::hideAbout()
{
    about()->hide();
}

QString pickerFolder()
{
    const Program *program = Program::instance();
    const testfiles::LoadTestFileWindow *picker =
        program ? program->existingLoadTestFile() : nullptr;
    return picker ? picker->folder() : platform::FolderTree::testsFolder();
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
    ui::installFontSubstitutions();
    const app::CommandLine command = app::CommandLine::parse(QCoreApplication::arguments());
    if (command.finishesAtOnce()) {
        command.runAndQuit();
        return;
    }
    delete runningProgram;
    auto *program = new Program();
    program->mainWindow()->show();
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
