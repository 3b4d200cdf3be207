#include "app/QuorvinWindow.h"

#include "app/ClockText.h"
#include "app/ExportTest.h"
#include "app/HelpPage.h"
#include "app/MainWindowKeys.h"
#include "app/MainWindowTabOrder.h"
#include "app/SampleTests.h"
#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "printing/PrintTest.h"
#include "results/ResumableRun.h"
#include "taking/Asking.h"
#include "taking/DisplayAdjustments.h"
#include "taking/ExamTimeLeft.h"
#include "taking/KeyPressRelay.h"
#include "taking/MainForm.h"
#include "taking/QuestionRow.h"
#include "taking/ResultsRecords.h"
#include "taking/Review.h"
#include "taking/RunJournalKeeper.h"
#include "taking/RunResume.h"
#include "taking/RunSteps.h"
#include "taking/RunView.h"
#include "taking/TestLoader.h"
#include "ui/AccessibleValue.h"
#include "ui/CaptionRoom.h"
#include "ui/Colors.h"
#include "ui/EnterKey.h"
#include "ui/FormFonts.h"
#include "ui/HiddenLists.h"
#include "ui/OptionButtons.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"
#include "ui/WindowPlacement.h"
#include "ui_QuorvinWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace quorvin::app {
namespace {

using ui::ColorCode::ButtonFace;

using platform::FolderTree::testsFolder;

} // namespace

QuorvinWindow::QuorvinWindow(HelpPage::ShowInViewer showInViewer, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::QuorvinWindow>()),
      m_showInViewer(std::move(showInViewer))
{
    m_ui->setupUi(this);
    m_hiddenLists = std::make_unique<ui::HiddenLists>(m_ui->centralwidget);
    ui::applyFractionalFontSizes(this);
    ui::widenRightAlignedLabels(centralWidget());

    // No control box: no close, minimise or maximise button and no system menu (a minimise
    // button would bring one). The window is left through "Exit" or "Close"; "Minimize" in
    // the menu bar minimises it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    centralWidget()->setFixedSize(773, 523);

    m_statusNote = new ui::StatusNote(this);
    statusBar()->addWidget(m_statusNote, 1);
    statusBar()->setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_timer1 = new platform::Timer(QStringLiteral("Timer1"), 100, true, this);
    m_timer2 = new platform::Timer(QStringLiteral("Timer2"), 60000, false, this);
    m_timer3 = new platform::Timer(QStringLiteral("Timer3"), 3000, false, this);
    m_timer4 = new platform::Timer(QStringLiteral("Timer4"), 100, false, this);
    m_timeLeftTimer = new platform::Timer(QStringLiteral("TimeLeftTimer"), 1000, false, this);

    // Colours the window has when it is created, before its start-up runs; the run's own come
    // with its first drawing.
    ui::setBackColor(m_ui->Text4, ButtonFace);

    m_loader = new taking::TestLoader(*m_ui, *m_hiddenLists, m_state, *m_statusNote, this);
    m_asking = new taking::Asking(*m_ui, m_state, *m_timer3, this);
    m_review = new taking::Review(*m_ui, m_state, this);
    m_records = new taking::ResultsRecords(*m_ui, m_state, *m_statusNote, this);
    m_examTime = new taking::ExamTimeLeft(*m_ui, m_state, *m_timeLeftTimer, *m_statusNote, this);
    m_journal = new taking::RunJournalKeeper(m_state, *m_statusNote, {}, this);
    m_journal->watch(*m_asking, *m_records);
    connectMenus();
    connectControls();
    connectLoading();
    applyScreenTabOrder(*m_ui);
    m_keys = new MainWindowKeys(*this);
    // Each choice's option is read with its choice's text, and "DONE" with the picked choice,
    // so a listener whom a number key took to "DONE" hears what it confirms.
    for (int k = 0; k < 4; ++k)
        ui::nameAfterBox(Option1().at(k), Text2().at(k));
    m_confirmRole = m_ui->SelectDone->accessibleName();
    // The options are deselected from code without a signal when a question comes: the name
    // follows every pick, every new choice text and every new question.
    for (QRadioButton *option : Option1())
        connect(option, &QRadioButton::toggled, this, &QuorvinWindow::nameConfirmButton);
    for (ui::TextBox *box : Text2())
        connect(box, &ui::TextBox::changed, this, &QuorvinWindow::nameConfirmButton);
    connect(m_ui->StartNext, &QPushButton::clicked, this, &QuorvinWindow::nameConfirmButton);
    connect(m_timer3, &platform::Timer::tick, this, &QuorvinWindow::nameConfirmButton);
    // "Close" reaches a little into the strip of "<" and ">"; above them its caption stays whole.
    m_ui->CompleteButton->raise();
    startUp();
    m_journal->checkAtStart(); // a run cut off last time
}

QuorvinWindow::~QuorvinWindow()
{
    // The keys watch every event of the program; they stop before the controls go, which
    // send events of their own while the window is half taken down.
    delete m_keys;
}

void QuorvinWindow::nameConfirmButton()
{
    QString name = m_confirmRole;
    for (QRadioButton *picked : Option1()) {
        if (picked->isChecked())
            name = tr("Confirm %1").arg(picked->accessibleName());
    }
    if (name == m_ui->SelectDone->accessibleName())
        return;
    m_ui->SelectDone->setAccessibleName(name);
}

QList<QRadioButton *> QuorvinWindow::Option1() const
{
    return taking::Option1(*m_ui);
}

QList<ui::TextBox *> QuorvinWindow::Text2() const
{
    return taking::Text2(*m_ui);
}

void QuorvinWindow::connectMenus()
{
    connect(m_ui->mnuOpenTestItem, &QAction::triggered, this, [this] {
        if (!mayLeaveRun())
            return;
        Q_EMIT takeTestRequested();
        taking::holdRunButtons(m_state);
        taking::drawRun(*m_ui, m_state);
    });
    connect(m_ui->mnuMakeTestItem, &QAction::triggered, this, &QuorvinWindow::makeTestRequested);
    connect(m_ui->mnuEditTest, &QAction::triggered, this, &QuorvinWindow::editTestRequested);
    connect(m_ui->mnuCombineTestsItem, &QAction::triggered, this,
            &QuorvinWindow::combineTestsRequested);
    connect(m_ui->mnuImportQuestions, &QAction::triggered, this,
            &QuorvinWindow::importQuestionsRequested);
    connect(m_ui->mnuExportTest, &QAction::triggered, this,
            [this] { chooseExportTest(this, m_statusNote); });
    connect(m_ui->mnuPrintTest, &QAction::triggered, this,
            [this] { printing::choosePrintTest(this, m_statusNote); });
    connect(m_ui->mnuSaveTest, &QAction::triggered, this, [this] {
        if (!examInProgress())
            m_records->WriteUnfinishedRecord();
    });
    // "Resume Test" lists the saved runs that can be taken up again.
    connect(m_ui->mnuResumeTest, &QAction::triggered, this, &QuorvinWindow::resumeTestRequested);
    connect(m_ui->mnuResultsItem, &QAction::triggered, this, &QuorvinWindow::resultsRequested);
    connect(m_ui->mnuExitItem, &QAction::triggered, this, [this] {
        if (mayEndExam(tr("The exam is not finished. Leave it now?")))
            CloseProgram();
    });
    connect(m_ui->mnuMinimize, &QAction::triggered, this, &QWidget::showMinimized);
    connect(m_ui->mnuReadmeItem, &QAction::triggered, this, &QuorvinWindow::openHelpPage);
    connect(m_ui->mnuAboutItem, &QAction::triggered, this, &QuorvinWindow::aboutRequested);
}

void QuorvinWindow::connectControls()
{
    connect(m_ui->Text1, &ui::LineBox::changed, this, &QuorvinWindow::onNameChanged);
    connect(m_ui->Option5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onOption5Clicked();
    });
    connect(m_ui->Option6, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onOption6Clicked();
    });
    connect(m_ui->CompleteButton, &QPushButton::clicked, this, &QuorvinWindow::CloseProgram);
    connect(m_timer1, &platform::Timer::tick, this,
            [] { platform::services().programEnd->endProgram(); });
    connect(m_timer2, &platform::Timer::tick, this, &QuorvinWindow::refreshClock);
    m_adjustments = new taking::DisplayAdjustments(*m_ui, m_state, *m_timer3, this);
    // A question without a lead-in gets the whole row, whatever shows it (a new question,
    // review, a resumed run) and after the hide check has shown the lead-in's buttons again.
    const auto fitRow = [this] { taking::fitQuestionRow(*m_ui, m_state); };
    connect(m_ui->Text4, &ui::TextBox::changed, this, fitRow);
    connect(m_ui->Text3, &ui::TextBox::changed, this, fitRow);
    connect(m_ui->Check1, &QCheckBox::toggled, this, fitRow);

    taking::Asking *asking = m_asking;
    connect(m_ui->StartNext, &QPushButton::clicked, asking, &taking::Asking::onStartNextClicked);
    connect(m_ui->SelectDone, &QPushButton::clicked, asking, &taking::Asking::onSelectDoneClicked);
    // Enter presses the focused button ("START", "DONE", "NEXT", "Close", ...), as Space does.
    m_ui->StartNext->setAutoDefault(true);
    m_ui->SelectDone->setAutoDefault(true);
    new ui::EnterKey(this);
    const QList<QRadioButton *> options = Option1();
    // The four choices are one group. Grouped explicitly, a selection looks only at these four
    // instead of searching the whole window for its siblings, as it does several times for
    // every question asked.
    auto *choiceGroup = new QButtonGroup(this);
    for (QRadioButton *option : options)
        choiceGroup->addButton(option);
    for (int k = 0; k < options.size(); ++k) {
        // An option's click handling runs when it becomes selected, by the student or by code.
        connect(options[k], &QRadioButton::toggled, asking, [asking, k](bool on) {
            if (on)
                asking->onOption1Clicked(k);
        });
        connect(new taking::KeyPressRelay(options[k]), &taking::KeyPressRelay::keyPressed, asking,
                [asking, k](int code) { asking->onOption1KeyPressed(k, code); });
    }
    const QList<ui::TextBox *> choices = Text2();
    for (int k = 0; k < choices.size(); ++k)
        connect(choices[k], &ui::TextBox::clicked, asking,
                [asking, k] { asking->onChoiceTextClicked(k); });
    connect(m_timer3, &platform::Timer::tick, asking, &taking::Asking::onTimer3Tick);
    // What asking leaves to the window runs at once, at its place in asking's steps.
    connect(asking, &taking::Asking::readyCheckWanted, this, &QuorvinWindow::ReadyCheck,
            Qt::DirectConnection);
    connect(asking, &taking::Asking::closeWanted, this, &QuorvinWindow::CloseProgram,
            Qt::DirectConnection);
    connect(
        asking, &taking::Asking::testFinished, this,
        [this] {
            m_examTime->stop();
            m_records->WriteFinishedRecord();
            offerSaveTest();
        },
        Qt::DirectConnection);
    // An exam's clock: it starts with the first question, is read at every confirmation and
    // once a second, and ends the run when no time is left.
    connect(
        asking, &taking::Asking::runStarted, this,
        [this] {
            m_examTime->onRunStarted();
            offerSaveTest();
        },
        Qt::DirectConnection);
    connect(asking, &taking::Asking::pickConfirmed, m_examTime, &taking::ExamTimeLeft::onTick,
            Qt::DirectConnection);
    connect(m_timeLeftTimer, &platform::Timer::tick, m_examTime, &taking::ExamTimeLeft::onTick);
    connect(m_examTime, &taking::ExamTimeLeft::timeUp, this, &QuorvinWindow::onExamTimeUp,
            Qt::DirectConnection);
    connect(m_ui->Backward, &QPushButton::clicked, m_review, &taking::Review::onBackwardClicked);
    connect(m_ui->Forward, &QPushButton::clicked, m_review, &taking::Review::onForwardClicked);
}

void QuorvinWindow::createFolderTree()
{
    auto &files = *platform::services().files;
    bool testsFolderCreated = false;
    for (const QString &folder : platform::FolderTree::allFolders()) {
        if (files.folderExists(folder))
            continue;
        if (!files.createFolder(folder))
            m_statusNote->report(tr("Could not create the folder %1 (%2).")
                                     .arg(folder, platform::Drives::toHost(folder)));
        else if (folder == testsFolder())
            testsFolderCreated = true;
    }
    // A tests folder made just now is a first start: give the newcomer tests to take.
    // A folder that already existed is never touched.
    QString sampleError;
    if (testsFolderCreated && !SampleTests::writeInto(testsFolder(), &sampleError))
        m_statusNote->report(tr("Could not write the sample tests (%1).").arg(sampleError));
}

void QuorvinWindow::startUp()
{
    createFolderTree();
    m_state.adjustable = false; // until the first question
    taking::drawRun(*m_ui, m_state);
    // No exam: its settings go with the test, its clock stands and shows nothing.
    m_state.exam = {};
    m_state.secondsLeft = 0;
    m_examTime->reset();
    offerSaveTest();

    // No test: the question and every column of the run are emptied.
    m_state.testLoaded = false;
    m_state.phase = taking::RunPhase::Waiting;
    for (platform::RunColumn *column :
         {&m_state.Data1, &m_state.Data2, &m_state.Data3, &m_state.Data4,
          &m_state.SelectionPosition1, &m_state.SelectionPosition2, &m_state.SelectionPosition3,
          &m_state.SelectionPosition4, &m_state.AnswerChosen, &m_state.CorrectAnswer,
          &m_state.CorrectHolder, &m_state.random, &m_state.TestPosition1, &m_state.TestPosition2,
          &m_state.TestPosition3, &m_state.TestPosition4, &m_state.TestQuestionFluid,
          &m_state.TestQuestionStationary})
        column->clear();

    // Nothing finished, nothing to review; START waits for a name and a test.
    m_state.testFinished = false;
    m_state.CorrectCount = 0;
    taking::resetRunControls(m_state);
    taking::drawRun(*m_ui, m_state);
    Q_EMIT aboutHideRequested();

    // The question and choice boxes are locked.
    m_ui->Text3->setLocked(true);
    m_ui->Text4->setLocked(true);
    for (ui::TextBox *box : Text2())
        box->setLocked(true);
    // The steps before a test come back, and the score is cleared.
    m_state.testOnShow = false;
    taking::clearScore(m_state);
    taking::drawRun(*m_ui, m_state);
    m_ui->Label9->hide();
    m_ui->Label16->setText(QString());
    m_ui->Label19->setText(m_state.resultslocation);
    m_timer2->setEnabled(true);

    for (ui::TextBox *box : {m_ui->Text3, m_ui->Text4}) {
        QFont font = box->font();
        font.setFamily(QStringLiteral("Comic Sans MS"));
        font.setBold(true);
        box->setFont(font);
    }

    // The question's size buttons wait for a question.
    for (QWidget *button : {m_ui->QuestionStationaryBigger, m_ui->QuestionStationarySmaller,
                            m_ui->QuestionFluidBigger, m_ui->QuestionFluidSmaller})
        button->hide();
    m_timer1->setEnabled(false);
    // Test files are read within one handler and never left open, so none is to be closed.
    refreshClock();
    m_keys->focusNameBox();
}

void QuorvinWindow::refreshClock()
{
    const auto &services = platform::services();
    const QDateTime now = services.clock->now();
    m_state.StampText = services.regional->dateTime(now);
    m_ui->Label1->setText(clockCaption(*services.regional, now));
}

void QuorvinWindow::ReadyCheck()
{
    if (!taking::readyToStart(m_state))
        return;
    taking::drawRun(*m_ui, m_state);             // START, which the keys give the focus
    m_ui->Text1->setFocusPolicy(Qt::ClickFocus); // out of the tab order
    for (QRadioButton *option : Option1())
        ui::deselectOption(option);
    if (!m_ui->Check1->isChecked())
        m_ui->Label9->show();
}

void QuorvinWindow::onNameChanged()
{
    // The student's typing reaches the run here.
    taking::nameTyped(m_state, m_ui->Text1->text());
    if (m_state.studentName.isEmpty())
        taking::cannotStart(m_state);
    taking::drawRun(*m_ui, m_state);
    ReadyCheck();
}

void QuorvinWindow::onOption5Clicked()
{
    taking::chooseOrder(m_state, taking::QuestionOrder::InOrder);
    ui::selectOption(m_ui->Option5);
    ui::deselectOption(m_ui->Option6);
    taking::drawRun(*m_ui, m_state);
    ReadyCheck();
}

void QuorvinWindow::onOption6Clicked()
{
    taking::chooseOrder(m_state, taking::QuestionOrder::Random);
    ui::selectOption(m_ui->Option6);
    ui::deselectOption(m_ui->Option5);
    taking::drawRun(*m_ui, m_state);
    ReadyCheck();
}

void QuorvinWindow::CloseProgram()
{
    taking::closeRun(m_state);
    taking::drawRun(*m_ui, m_state);
    m_timer1->setEnabled(true);
}

void QuorvinWindow::openHelpPage()
{
    HelpPage::openFrom(m_statusNote, m_showInViewer);
}

void QuorvinWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; a close request from the desktop (log-off, a window
    // manager's close) ends the program the same way "Exit" does.
    event->ignore();
    if (mayEndExam(tr("The exam is not finished. Leave it now?")))
        CloseProgram();
}

bool QuorvinWindow::examInProgress() const
{
    return !m_state.exam.isEmpty() && (m_state.phase == taking::RunPhase::Asking ||
                                       m_state.phase == taking::RunPhase::Answered);
}

void QuorvinWindow::offerSaveTest()
{
    m_ui->mnuSaveTest->setEnabled(!examInProgress());
}

bool QuorvinWindow::mayEndExam(const QString &question)
{
    if (!examInProgress())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Quorvin"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("EndExamQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QuorvinWindow::onExamTimeUp()
{
    if (!m_asking->onTimeUp())
        return;
    m_review->showRecordedPosition(); // the last question, marked
    if (m_records->lastRecordSaved())
        m_statusNote->confirm(tr("Time is up: your answers were saved."));
    m_keys->afterConfirmation();
}

void QuorvinWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

bool QuorvinWindow::focusNextPrevChild(bool next)
{
    // "DONE" and "NEXT" disable and hide themselves as they are pressed, with the focus on
    // them; Qt would hand the focus on along the tab order at once, through controls a screen
    // reader then announces ("Decrease time delay"). The focus stays where it is until the
    // handling of the press gives it to the control that waits for the student ("NEXT", the
    // first choice, ">"); should none take it, it goes on along the tab order afterwards.
    QWidget *focus = focusWidget();
    if (focus && focus != this && (!focus->isVisible() || !focus->isEnabled())) {
        QTimer::singleShot(0, this, [this, next] {
            QWidget *still = focusWidget();
            if (still && (!still->isVisible() || !still->isEnabled()))
                QMainWindow::focusNextPrevChild(next);
        });
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void QuorvinWindow::connectLoading()
{
    // The deferred load after a reset: one arming gives one load.
    connect(m_timer4, &platform::Timer::tick, this, [this] {
        m_timer4->setEnabled(false);
        LoadTest(m_deferredTest);
    });
    connect(m_ui->GenerateSelections, &QPushButton::clicked, m_loader,
            &taking::TestLoader::generateSelections);
    connect(m_loader, &taking::TestLoader::readyCheckWanted, this, &QuorvinWindow::ReadyCheck,
            Qt::DirectConnection);
}

void QuorvinWindow::LoadTest(const QString &drivePath)
{
    m_journal->dropJournal(); // the run on screen is given up
    m_loader->load(drivePath);
}

bool QuorvinWindow::mayLeaveRun()
{
    return mayEndExam(tr("The exam is not finished. Take another test?"));
}

bool QuorvinWindow::resumeRun(const results::ResumableRun &run, const QString &recordFile)
{
    if (!mayLeaveRun())
        return false;
    // Nothing left over from the run on screen: no deferred load, no pending auto-advance.
    m_timer4->setEnabled(false);
    m_timer3->setEnabled(false);
    startUp();
    m_state.testsFolder = results::testsFolderOfRecordFile(recordFile);
    taking::resumeRun(*m_ui, m_state, run);
    m_journal->takeUp(run);
    ReadyCheck();
    m_statusNote->confirm(tr("Resumed %1: question %2 of %3.")
                              .arg(recordFile)
                              .arg(m_state.CurrentIndex + 1)
                              .arg(m_state.LastIndex + 1));
    if (m_state.startNextButton.enabled && m_state.startNext == taking::StartNextRole::Start) {
        m_asking->onStartNextClicked();
        nameConfirmButton();
        m_keys->afterNewQuestion(); // the student answers on from the first choice
    }
    return true;
}

void QuorvinWindow::onTestFilePicked(const QString &drivePath)
{
    if (m_state.shownQuestion > 0) {
        // A test is on screen: reset now, load on the deferred-load tick.
        m_deferredTest = drivePath;
        m_timer4->setEnabled(true);
        startUp();
    } else {
        LoadTest(drivePath);
    }
}

} // namespace quorvin::app
