/*
 * Runs a window in which one test file is edited: the model holds the test and its undo stack, and
 * the controls write to the model and are refreshed from its signals. Opening reads a file into
 * the model, and saving turns the model back into bytes. Opening another test and closing the
 * window both go through settleChanges first. m_drivePath, m_original, m_nameRead and m_readInPart
 * describe the file behind the table and change together, after a read that worked or a save that
 * was committed; an empty m_drivePath means that no test is open.
 */
#include "editing/TestEditor.h"

#include "editing/QuestionTableModel.h"
#include "platform/Drives.h"
#include "platform/HostPaths.h"
#include "platform/Services.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"
#include "ui/AccessibleNames.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_TestEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStatusBar>

namespace quorvin::editing {
namespace {

constexpr int ListedLeftOut = 3; // left-out items named in the note; the rest are counted

QString hostOf(const QString &drivePath)
{
    return platform::Drives::toHost(drivePath);
}

bool sameFile(const QString &a, const QString &b)
{
    const QString hostA = QFileInfo(hostOf(a)).absoluteFilePath();
    const QString hostB = QFileInfo(hostOf(b)).absoluteFilePath();
    return !hostA.isEmpty() && hostA == hostB;
}

// A typed test name as the test file holds it: blanks kept, runs of them (and tabs or line
// breaks) made one, the ends trimmed, a double quote made a single one. Only the file name
// loses what a file name cannot hold (testfiles::CleanTestName).
QString nameAsStored(const QString &typed)
{
    // simplified trims the ends and makes each run of blanks one, so "  My  "big" test " becomes
    // "My 'big' test". A second pass changes nothing, so saveTo may run it again after saveAs.
    QString name = typed.simplified();
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    return name;
}

} // namespace

TestEditor::TestEditor(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TestEditorWindow>())
{
    m_ui->setupUi(this);
    new ui::EnterKey(this); // Enter presses the focused button, as Space does
    // An accepted close deletes the window, so it has to be made with new, and a pointer to it is
    // good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    m_statusNote = new ui::StatusNote(this);
    m_statusNote->setObjectName(QStringLiteral("StatusNote"));
    m_statusNote->setProperty(ui::LabelRoleProperty, tr("Status")); // read with its note
    statusBar()->addWidget(m_statusNote, 1);
    statusBar()->setSizeGripEnabled(false);

    m_model = new QuestionTableModel(this);
    QTableView *table = m_ui->QuestionTable;
    // setModel gives the table the selection model whose currentChanged is connected in
    // connectControls, so the model has to be set first.
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->hide(); // the number column says it
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setColumnWidth(NumberColumn, 48);
    for (int column = StationaryColumn; column <= AnswerColumn; ++column)
        table->setColumnWidth(column, 160);
    table->installEventFilter(this);
    m_ui->FindText->installEventFilter(this);

    // Escape closes the window as its close box does (asking about unsaved changes); in the
    // find box it closes the find bar, in a cell being edited it ends the editing.
    new ui::EscapeKey(this, [this] { close(); });

    connectControls();
    updateTitle();
    updateActions();
    setTabOrder(m_ui->TestName, m_ui->ExamTimeLimit);
    setTabOrder(m_ui->ExamTimeLimit, m_ui->ExamQuestions);
    setTabOrder(m_ui->ExamQuestions, m_ui->ExamMarksAtEnd);
    setTabOrder(m_ui->ExamMarksAtEnd, m_ui->QuestionTable);
    setTabOrder(m_ui->QuestionTable, m_ui->AddQuestion);
}

TestEditor::~TestEditor()
{
    // The undo stack goes with the model, after the window's controls.
    m_model->undoStack()->disconnect(this);
    // m_ui is destroyed before the base class deletes the child objects, the model among them. A
    // signal from the model or its undo stack at that point would run slots that read the form
    // through m_ui.
    m_model->disconnect(this);
}

void TestEditor::connectControls()
{
    auto &ui = *m_ui;
    QUndoStack *stack = m_model->undoStack();
    connect(ui.mnuEditorOpen, &QAction::triggered, this, &TestEditor::chooseTest);
    connect(ui.mnuEditorSave, &QAction::triggered, this, &TestEditor::save);
    connect(ui.SaveTest, &QPushButton::clicked, this, &TestEditor::save);
    connect(ui.mnuEditorSaveAs, &QAction::triggered, this, &TestEditor::saveAs);
    connect(ui.mnuEditorClose, &QAction::triggered, this, &QWidget::close);
    connect(ui.mnuEditorUndo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(ui.mnuEditorRedo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::canUndoChanged, ui.mnuEditorUndo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, ui.mnuEditorRedo, &QAction::setEnabled);
    connect(stack, &QUndoStack::cleanChanged, this, &TestEditor::updateTitle);
    connect(stack, &QUndoStack::indexChanged, this, &TestEditor::updateActions);
    connect(ui.mnuEditorFind, &QAction::triggered, this, &TestEditor::showFindBar);
    connect(ui.mnuEditorFindNext, &QAction::triggered, this,
            [this] { findNext(m_ui->FindText->text()); });
    connect(ui.FindNext, &QPushButton::clicked, this, [this] { findNext(m_ui->FindText->text()); });
    connect(ui.FindText, &QLineEdit::returnPressed, this,
            [this] { findNext(m_ui->FindText->text()); });
    connect(ui.mnuEditorAdd, &QAction::triggered, this, &TestEditor::addQuestion);
    connect(ui.AddQuestion, &QPushButton::clicked, this, &TestEditor::addQuestion);
    connect(ui.mnuEditorDelete, &QAction::triggered, this, &TestEditor::deleteQuestion);
    connect(ui.DeleteQuestion, &QPushButton::clicked, this, &TestEditor::deleteQuestion);
    connect(ui.mnuEditorMoveUp, &QAction::triggered, this, [this] { moveQuestion(-1); });
    connect(ui.MoveUp, &QPushButton::clicked, this, [this] { moveQuestion(-1); });
    connect(ui.mnuEditorMoveDown, &QAction::triggered, this, [this] { moveQuestion(1); });
    connect(ui.MoveDown, &QPushButton::clicked, this, [this] { moveQuestion(1); });
    for (QPushButton *button :
         {ui.AddQuestion, ui.DeleteQuestion, ui.MoveUp, ui.MoveDown, ui.SaveTest, ui.FindNext})
        button->setAutoDefault(true); // Enter on a focused button presses it

    // textEdited comes only from typing, so a text set by the program, as in openTest or from
    // nameChanged, does not come back to the model as another change.
    connect(ui.TestName, &QLineEdit::textEdited, m_model, &QuestionTableModel::setName);
    connect(m_model, &QuestionTableModel::nameChanged, this, [this](const QString &name) {
        // setText moves the cursor to the end, so a text that already agrees is left alone;
        // otherwise typing in the middle of the name would lose its place.
        if (m_ui->TestName->text() != name)
            m_ui->TestName->setText(name);
        updateTitle();
    });
    connect(ui.ExamTimeLimit, &QSpinBox::valueChanged, this, [this](int minutes) {
        testfiles::ExamSettings exam = m_model->exam();
        exam.timeLimitMinutes = minutes;
        m_model->setExam(exam);
    });
    connect(ui.ExamQuestions, &QSpinBox::valueChanged, this, [this](int drawn) {
        testfiles::ExamSettings exam = m_model->exam();
        exam.questionsDrawn = drawn;
        m_model->setExam(exam);
    });
    connect(ui.ExamMarksAtEnd, &QCheckBox::toggled, this, [this](bool atEnd) {
        testfiles::ExamSettings exam = m_model->exam();
        exam.feedbackAtEnd = atEnd;
        m_model->setExam(exam);
    });
    connect(m_model, &QuestionTableModel::examChanged, this, &TestEditor::showExam);
    connect(m_model, &QuestionTableModel::problemsChanged, this, &TestEditor::showProblems);
    connect(ui.QuestionTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TestEditor::updateActions);
}

bool TestEditor::hasUnsavedChanges() const
{
    // The clean state is a place in the undo stack and not a flag: after a save, a change makes it
    // unclean, and undoing that change makes it clean again.
    return !m_model->undoStack()->isClean();
}

void TestEditor::updateTitle()
{
    const QString file = m_drivePath.isEmpty() ? tr("no test") : m_drivePath;
    setWindowTitle(tr("Edit Test - %1%2").arg(file, hasUnsavedChanges() ? tr(" (changed)") : ""));
}

void TestEditor::updateActions()
{
    auto &ui = *m_ui;
    const bool open = !m_drivePath.isEmpty();
    const int row = currentRow();
    const int rows = m_model->rowCount();
    // A file read only in part is saved under a new name: its Save goes to Save As.
    ui.SaveTest->setEnabled(open);
    ui.mnuEditorSave->setEnabled(open);
    ui.mnuEditorSaveAs->setEnabled(open);
    ui.mnuEditorUndo->setEnabled(m_model->undoStack()->canUndo());
    ui.mnuEditorRedo->setEnabled(m_model->undoStack()->canRedo());
    ui.AddQuestion->setEnabled(open);
    ui.mnuEditorAdd->setEnabled(open);
    // Without a current question row is -1, and deleting and moving are off. With 5 questions, row
    // 0 can move only down and row 4 only up, since 4 + 1 is not below 5.
    ui.DeleteQuestion->setEnabled(row >= 0);
    ui.mnuEditorDelete->setEnabled(row >= 0);
    ui.MoveUp->setEnabled(row > 0);
    ui.mnuEditorMoveUp->setEnabled(row > 0);
    ui.MoveDown->setEnabled(row >= 0 && row + 1 < rows);
    ui.mnuEditorMoveDown->setEnabled(row >= 0 && row + 1 < rows);
    ui.TestName->setEnabled(open);
    ui.ExamGroup->setEnabled(open);
}

void TestEditor::showExam(const testfiles::ExamSettings &exam)
{
    // Set quietly: what the controls show now is no new change.
    const QSignalBlocker timeLimit(m_ui->ExamTimeLimit);
    const QSignalBlocker questions(m_ui->ExamQuestions);
    const QSignalBlocker marks(m_ui->ExamMarksAtEnd);
    m_ui->ExamTimeLimit->setValue(exam.timeLimitMinutes);
    m_ui->ExamQuestions->setValue(exam.questionsDrawn);
    m_ui->ExamMarksAtEnd->setChecked(exam.feedbackAtEnd);
}

bool TestEditor::selectQuestion(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const QModelIndex index = m_model->index(row, StationaryColumn);
    m_ui->QuestionTable->setCurrentIndex(index);
    m_ui->QuestionTable->scrollTo(index);
    m_ui->QuestionTable->setFocus();
    return true;
}

int TestEditor::currentRow() const
{
    const QModelIndex current = m_ui->QuestionTable->currentIndex();
    // The -1 for no current question also lets addQuestion, which adds 1, insert at row 0.
    return current.isValid() ? current.row() : -1;
}

void TestEditor::showProblems()
{
    const QList<TestProblem> &problems = m_model->problems();
    if (m_drivePath.isEmpty())
        return;
    if (problems.isEmpty()) {
        // Only a note about problems is cleared here; a report on the file or on a save is left
        // standing when the test has no problems.
        if (m_noteShowsProblems)
            m_statusNote->clearNote();
        m_noteShowsProblems = false;
        return;
    }
    const QString first = describeProblem(problems.first());
    const QString note =
        problems.size() == 1
            ? first
            : tr("%1 (%2 more to look at in the marked cells)").arg(first).arg(problems.size() - 1);
    m_statusNote->confirm(note);
    m_noteShowsProblems = true;
}

bool TestEditor::openTest(const QString &drivePath)
{
    // Unsaved changes are settled before reading. Below this, nothing the editor holds is altered
    // until the read has succeeded, so after a failed read even changes the user chose to discard
    // are still in the table.
    if (!settleChanges())
        return false;
    const testfiles::TestFileContent read = testfiles::readTestContentFile(drivePath);
    using Outcome = testfiles::TestFileContent::Outcome;
    switch (read.outcome) {
    case Outcome::Unreadable:
        m_statusNote->report(tr("Could not open %1 (%2).").arg(drivePath, hostOf(drivePath)));
        return false;
    case Outcome::NotATest:
        m_statusNote->report(
            tr("%1 (%2) is not a test: nothing was opened.").arg(drivePath, hostOf(drivePath)));
        return false;
    case Outcome::Partial:
    case Outcome::Complete:
        break;
    }
    // The path is set before the model is filled, because showProblems does nothing while the path
    // is empty. m_nameRead is kept so that saveTo can tell whether the name was edited since.
    m_drivePath = drivePath;
    m_readInPart = read.outcome == Outcome::Partial;
    m_original = read.original;
    m_nameRead = read.test.name;
    m_model->setTest(read.test);
    m_ui->TestName->setText(read.test.name);
    hideFindBar();

    if (m_readInPart) {
        m_statusNote->report(tr("%1 was read only in part: reading stopped at line %2 (%3). It "
                                "can be saved only under a new name (Save As).")
                                 .arg(drivePath)
                                 .arg(read.stopLine)
                                 .arg(read.stopReason));
        m_noteShowsProblems = false;
    } else if (!read.leftOut.isEmpty()) {
        QStringList items;
        for (qsizetype i = 0; i < read.leftOut.size() && i < ListedLeftOut; ++i)
            items << tr("line %1: %2").arg(read.leftOut.at(i).line).arg(read.leftOut.at(i).reason);
        QString note = tr("Left out of %1: %2").arg(drivePath, items.join(QStringLiteral("; ")));
        if (read.leftOut.size() > ListedLeftOut)
            note += tr("; and %1 more").arg(read.leftOut.size() - ListedLeftOut);
        m_statusNote->report(note + QLatin1Char('.'));
        m_noteShowsProblems = false;
    } else {
        m_statusNote->clearNote();
        m_noteShowsProblems = false;
        showProblems();
    }
    if (m_model->rowCount() > 0)
        m_ui->QuestionTable->setCurrentIndex(m_model->index(0, StationaryColumn));
    m_ui->QuestionTable->setFocus();
    updateTitle();
    updateActions();
    return true;
}

void TestEditor::chooseTest()
{
    // The dialog is built at the first call and used again after that, so its signals are
    // connected once and a picked file is opened once.
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(this, tr("Open a test to edit"), hostOf(OpeningFolder),
                                       tr("Tests (*.csv);;All files (*)"));
        m_openDialog->setObjectName(QStringLiteral("OpenTestDialog"));
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        // A name typed into the dialog and taken with Enter leaves the name box's completion
        // list up; a popup takes every key, so it goes with the dialog, before the editor
        // gets the keys again.
        connect(m_openDialog, &QDialog::finished, this, [this] {
            closeOpenDialogPopups();
            activateWindow(); // the keys come back to the editor, where its focus is
        });
        connect(m_openDialog, &QFileDialog::fileSelected, this, [this](const QString &host) {
            closeOpenDialogPopups();
            // The dialog gives a host path, while the editor works with drive paths; a file
            // outside every drive has none and is refused.
            const QString drivePath = platform::drivePathOfHost(host);
            if (drivePath.isEmpty())
                m_statusNote->report(tr("%1 lies on no drive of the program.").arg(host));
            else
                openTest(drivePath);
        });
    }
    m_openDialog->open();
}

void TestEditor::closeOpenDialogPopups()
{
    for (QCompleter *completer : m_openDialog->findChildren<QCompleter *>()) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
}

bool TestEditor::save()
{
    if (m_drivePath.isEmpty())
        return false;
    // Writing a file read only in part back over itself would drop everything after the line where
    // reading stopped.
    if (m_readInPart)
        return saveAs();
    return saveTo(m_drivePath);
}

bool TestEditor::saveAs()
{
    if (m_drivePath.isEmpty())
        return false;
    const QString target = testfiles::newTestPath(testfiles::CleanTestName(m_model->name()));
    m_model->setName(nameAsStored(m_model->name()));
    // The cleaned name can lead to the very file that was read in part. That is refused here,
    // before the question about replacing, so the user cannot agree to lose the rest of it.
    if (m_readInPart && sameFile(target, m_drivePath)) {
        m_statusNote->report(tr("%1 was read only in part and is kept as it is: give the test "
                                "another name to save it.")
                                 .arg(m_drivePath));
        return false;
    }
    // The file already open is replaced without asking. The tests run from left to right, so the
    // question comes up only for another file that exists.
    if (!sameFile(target, m_drivePath) && platform::services().files->fileExists(target) &&
        !confirmReplace(target))
        return false;
    return saveTo(target);
}

bool TestEditor::confirmReplace(const QString &drivePath)
{
    QMessageBox box(QMessageBox::Question, tr("Edit Test"),
                    tr("%1 already exists. Replace it with this test?").arg(drivePath),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    // No is both the default and the Escape button, so pressing Enter at once or closing the box
    // keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TestEditor::saveTo(const QString &drivePath)
{
    // A changed name is kept with its blanks, trimmed; the name read is kept as it is.
    if (m_model->name() != m_nameRead)
        m_model->setName(nameAsStored(m_model->name()));
    const testfiles::TestContent test = m_model->test();
    // The original goes along so that an unchanged test can be written back as it was; a file read
    // in part passes none.
    QByteArray bytes = testfiles::testContentBytes(test, m_readInPart ? nullptr : &m_original);

    auto &files = *platform::services().files;
    // The open error is kept by the shared file service. It is emptied first, so a reason read
    // below comes from this createNew and not from an earlier one.
    files.setOpenError(QString());
    auto output = files.createNew(drivePath);
    // Each step runs only if the one before it worked. On failure the path, the original and the
    // undo stack's clean state stay as they were, so the changes still count as unsaved, and a
    // close or an open that asked for this save is stopped.
    if (!output || !output->write(bytes) || !output->commit()) {
        QString reason = output ? output->errorString() : files.openError();
        if (reason.isEmpty())
            reason = tr("cannot create the file");
        m_statusNote->report(
            tr("The test was not saved to %1 (%2): %3.").arg(drivePath, hostOf(drivePath), reason));
        return false;
    }

    // What is on disk now is what the next unchanged save writes back.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The new original is read from the bytes just written, which are still in memory, so the file
    // is not opened again.
    const testfiles::TestFileContent saved = testfiles::readTestContent(buffer, true);
    m_original = saved.original;
    m_nameRead = test.name;
    m_drivePath = drivePath;
    // After Save As of a file read in part, the new file is the one being edited, and later saves
    // go straight to it.
    m_readInPart = false;
    m_model->undoStack()->setClean();
    QString note = tr("Saved %1 (%2).").arg(drivePath, hostOf(drivePath));
    if (!m_model->problems().isEmpty())
        note += QLatin1Char(' ') + describeProblem(m_model->problems().first());
    m_statusNote->confirm(note);
    // The note counts as a save message even when it ends with a problem, so showProblems does not
    // clear it when the last problem goes.
    m_noteShowsProblems = false;
    updateTitle();
    updateActions();
    Q_EMIT testSaved(drivePath);
    return true;
}

TestEditor::Answer TestEditor::askAboutChanges()
{
    QMessageBox box(QMessageBox::Question, tr("Edit Test"),
                    tr("Save the changes to %1?").arg(m_drivePath),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

bool TestEditor::settleChanges()
{
    if (!hasUnsavedChanges())
        return true;
    switch (askAboutChanges()) {
    case Answer::Save:
        // The result of the save decides: a failed write, or a No to replacing a file, counts as
        // not settled, so the window stays open with its changes in the table.
        return save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void TestEditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

void TestEditor::closeEvent(QCloseEvent *event)
{
    if (settleChanges())
        event->accept();
    else
        event->ignore();
}

bool TestEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_ui->FindText && key->key() == Qt::Key_Escape) {
            hideFindBar();
            return true;
        }
        if (watched == m_ui->QuestionTable &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && QApplication::focusWidget() == watched) {
            // Enter on the table itself edits the current cell, as F2 does; an Enter that ends
            // the editing of a cell comes here from the cell's editor and is left alone.
            m_ui->QuestionTable->edit(m_ui->QuestionTable->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TestEditor::showFindBar()
{
    m_ui->FindBar->show();
    m_ui->FindText->setFocus();
    m_ui->FindText->selectAll();
}

void TestEditor::hideFindBar()
{
    // The focus is read before hiding, because hiding the widget that has it moves it elsewhere.
    // It goes to the table only if it was in the find bar.
    const bool hadFocus = m_ui->FindBar->isAncestorOf(focusWidget());
    m_ui->FindBar->hide();
    if (hadFocus)
        m_ui->QuestionTable->setFocus();
}

bool TestEditor::findNext(const QString &text)
{
    if (text.isEmpty())
        return false;
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    // With 7 columns each row has 6 cells to search, so the cell at row 2, column 3 is number 2 *
    // 6 + 2 = 14.
    const int cells = rows * (columns - 1);
    const QModelIndex current = m_ui->QuestionTable->currentIndex();
    // Cells are counted row by row, the number column left out.
    int start = current.isValid() ? current.row() * (columns - 1) +
                                        std::max(0, current.column() - StationaryColumn)
                                  : -1;
    // Step 1 looks at the cell after the starting one and the last step at the starting one
    // itself, so a text that stands nowhere else is found there again. With no current cell start
    // is -1 and the search begins at cell 0. Without rows the loop is not entered, so no remainder
    // by 0 is taken.
    for (int step = 1; step <= cells; ++step) {
        const int cell = (start + step) % cells;
        // Turns the number back into a cell: 15, with 6 cells a row, is row 2, column 1 + 3 = 4.
        const QModelIndex index =
            m_model->index(cell / (columns - 1), StationaryColumn + cell % (columns - 1));
        if (index.data().toString().contains(text, Qt::CaseInsensitive)) {
            m_ui->QuestionTable->setCurrentIndex(index);
            m_ui->QuestionTable->scrollTo(index);
            return true;
        }
    }
    m_statusNote->confirm(tr("\"%1\" is in no cell of the test.").arg(text));
    m_noteShowsProblems = false;
    return false;
}

void TestEditor::addQuestion()
{
    if (m_drivePath.isEmpty())
        return;
    const int row = currentRow() + 1; // after the current question; first when there is none
    m_model->addQuestion(row);
    m_ui->QuestionTable->setCurrentIndex(m_model->index(row, StationaryColumn));
    m_ui->QuestionTable->setFocus();
}

void TestEditor::deleteQuestion()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int column = m_ui->QuestionTable->currentIndex().column();
    m_model->deleteQuestion(row);
    const int rows = m_model->rowCount();
    // The question that moves up into the row becomes the current one, or else the new last one:
    // deleting row 4 of 5 leaves 4 rows and selects min(4, 3) = 3.
    if (rows > 0)
        m_ui->QuestionTable->setCurrentIndex(m_model->index(std::min(row, rows - 1), column));
    // Called outright, since Move Down depends on the number of rows, which changes even where the
    // current row number does not.
    updateActions();
}

void TestEditor::moveQuestion(int by)
{
    const int row = currentRow();
    const int to = row + by;
    // Row is tested as well as the target: with no current question, -1 + 1 is 0 and would pass as
    // a target.
    if (row < 0 || to < 0 || to >= m_model->rowCount())
        return;
    const int column = m_ui->QuestionTable->currentIndex().column();
    m_model->moveQuestion(row, to);
    // The current cell follows the question, so pressing the button again moves the same question
    // further.
    m_ui->QuestionTable->setCurrentIndex(m_model->index(to, column));
    updateActions();
}

} // namespace quorvin::editing
