/*
 * Collects a new test one question at a time in a single value, m_test, and draws the question
 * number and the four lists from it. Keys and changes in the boxes pass through handlers that
 * strip line breaks, move the focus and refresh the two buttons. Storing a question appends the
 * box texts to m_test, redraws the lists and clears the boxes for the next one. Writing cleans the
 * name, saves the file and, only on success, resets and hides the window before announcing the
 * path. The same reset serves construction and the Exit menu item, so one window can be used for
 * many tests.
 */
#include "authoring/TestCreatorWindow.h"

#include "authoring/NewTestFile.h"
#include "platform/Drives.h"
#include "platform/Services.h"
#include "testfiles/TestName.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/FormFonts.h"
#include "ui/ListRows.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"
#include "ui/WindowPlacement.h"
#include "ui_TestCreator.h"

#include <QGuiApplication>
#include <QLayout>
#include <QStatusBar>

namespace quorvin::authoring {
namespace {

constexpr int EnterKey = 13;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString withoutLineBreaks(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isLineBreak(c))
            kept += c;
    }
    return kept;
}

// Where the caret goes once the breaks are gone: the same place among the kept characters.
int caretAfterStripping(const QString &text, int caret)
{
    // Counts only the breaks in front of the caret. In "ab\r\ncd" with the caret at 4, before the
    // "c", two are removed, so it lands at 2 in "abcd", still before the "c".
    int removedBefore = 0;
    for (int i = 0; i < caret && i < text.size(); ++i) {
        if (isLineBreak(text.at(i)))
            ++removedBefore;
    }
    return caret - removedBefore;
}

// What the Feedback list of a field shows for the question at slot: its number or one of its
// three texts.
QString feedbackText(const testfiles::TestContent &test, qsizetype slot, int field)
{
    // The slot must be that of a stored question, since at() does no clamping. The field numbers
    // follow the order of dataLists().
    const testfiles::TestQuestion &question = test.questions.at(slot);
    switch (field) {
    case 0:
        return QString::number(slot + 1);
    case 1:
        return question.stationary;
    case 2:
        return question.fluid;
    default:
        return question.answer;
    }
}

// Makes a Feedback list show one row per stored question, changing only the rows that differ.
// The first row from the top holding the last question's text becomes the selected one.
void showInList(QListWidget *list, const testfiles::TestContent &test, int field)
{
    const qsizetype count = test.questions.size();
    if (count == 0) {
        list->clear();
        return;
    }
    // Surplus rows go from the end, so the remaining rows still match their slots. takeItem hands
    // the item over to the caller, hence the delete.
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
    for (qsizetype slot = 0; slot < count; ++slot) {
        const QString text = feedbackText(test, slot, field);
        if (slot < list->count()) {
            QListWidgetItem *entry = list->item(static_cast<int>(slot));
            if (entry->text() != text)
                entry->setText(text);
        } else {
            list->addItem(text);
        }
    }
    // Rows are matched by text, not by slot: with stationary parts "A", "B", "A" the first row is
    // selected, not the third. The stop at the first match is what decides this. The count is at
    // least 1 here, so count - 1 is a valid slot.
    const QString last = feedbackText(test, count - 1, field);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == last) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
            break;
        }
    }
}

} // namespace

TestCreatorWindow::TestCreatorWindow(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TestCreatorWindow>())
{
    m_ui->setupUi(this);
    // Needs the controls that setupUi has just made.
    ui::applyFractionalFontSizes(this);

    // Fixed single border: minimise and close boxes, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(709, 567);

    m_statusNote = new ui::StatusNote(this);
    statusBar()->addWidget(m_statusNote, 1);
    statusBar()->setSizeGripEnabled(false);
    // The layout holds the window at its size hint, so the fixed central area together with the
    // menu and status bars decides the window's size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (QListWidget *list : dataLists())
        ui::showWholeRows(list);

    // The boxes are connected before the opening state is set, so clearing them already runs their
    // handlers. The status note must exist by then too, because the opening state clears it. The
    // request to hide "About" sent from here reaches nobody, as no one can have connected to the
    // window yet.
    connectMenus();
    connectBoxes();
    arrangeTabOrder();
    setOpeningState();
    m_ui->TestName->setFocus();
    connectKeys();
}

void TestCreatorWindow::connectKeys()
{
    // Enter on a focused "Next" or "DONE" presses it.
    m_ui->NextQuestion->setAutoDefault(true);
    m_ui->Done->setAutoDefault(true);
    new ui::EnterKey(this);
    // Escape closes the window as its close box does, but only while it holds no stored
    // question and no typed text, since closing throws that work away.
    new ui::EscapeKey(
        this, [this] { close(); }, [this] { return holdsNoWork(); });
}

bool TestCreatorWindow::holdsNoWork() const
{
    if (!m_test.questions.isEmpty())
        return false;
    // The two box types are looked up separately, and the search covers nested children, so a box
    // added to the form later counts as well.
    for (const auto *box : findChildren<ui::TextBox *>()) {
        if (!box->text().isEmpty())
            return false;
    }
    for (const auto *box : findChildren<ui::LineBox *>()) {
        if (!box->text().isEmpty())
            return false;
    }
    return true;
}

// Defined here, where the generated form class is complete; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
TestCreatorWindow::~TestCreatorWindow() = default;

QList<QListWidget *> TestCreatorWindow::dataLists() const
{
    // The position in this list is the field number feedbackText expects: number, stationary part,
    // fluid part, answer. Reordering it would put texts under the wrong heading.
    return {m_ui->Data1, m_ui->Data2, m_ui->Data3, m_ui->Data4};
}

void TestCreatorWindow::connectMenus()
{
    connect(m_ui->mnuCombineTestsItem, &QAction::triggered, this,
            &TestCreatorWindow::combineTestsRequested);
    // Exit discards the typed test and hides the window without closing it, and it does not ask
    // first.
    connect(m_ui->mnuExitItem, &QAction::triggered, this, &TestCreatorWindow::ResetAndHide);
    connect(m_ui->mnuReadmeItem, &QAction::triggered, this, &TestCreatorWindow::helpPageRequested);
    connect(m_ui->mnuAboutItem, &QAction::triggered, this, &TestCreatorWindow::aboutRequested);
}

void TestCreatorWindow::connectBoxes()
{
    connect(m_ui->TestName, &ui::LineBox::keyPressed, this, &TestCreatorWindow::onTestNameKey);
    // A change of the name only keeps the test's name: its key presses keep the buttons up to
    // date.
    connect(m_ui->TestName, &ui::LineBox::changed, this,
            [this] { m_test.name = m_ui->TestName->text(); });
    connect(m_ui->QuestionStationary, &ui::TextBox::keyPressed, this,
            &TestCreatorWindow::onStationaryKey);
    // This handler only strips breaks and leaves the buttons alone; they follow this box through
    // onStationaryKey and the explicit refresh in storeQuestion.
    connect(m_ui->QuestionStationary, &ui::TextBox::changed, this,
            [this] { StripLineBreaks(m_ui->QuestionStationary); });
    connect(m_ui->QuestionFluid, &ui::TextBox::keyPressed, this, &TestCreatorWindow::onFluidKey);
    connect(m_ui->QuestionFluid, &ui::TextBox::changed, this, [this] {
        StripLineBreaks(m_ui->QuestionFluid);
        EnableButtons();
    });
    connect(m_ui->Answer, &ui::TextBox::keyPressed, this, &TestCreatorWindow::onAnswerKey);
    connect(m_ui->Answer, &ui::TextBox::changed, this, [this] {
        StripLineBreaks(m_ui->Answer);
        EnableButtons();
    });
    connect(m_ui->NextQuestion, &QPushButton::clicked, this, &TestCreatorWindow::storeQuestion);
    connect(m_ui->Done, &QPushButton::clicked, this, &TestCreatorWindow::writeTest);
}

void TestCreatorWindow::arrangeTabOrder()
{
    const QList<QWidget *> order = {m_ui->TestName,      m_ui->QuestionStationary,
                                    m_ui->QuestionFluid, m_ui->Answer,
                                    m_ui->NextQuestion,  m_ui->Done,
                                    m_ui->Check1,        m_ui->Data1,
                                    m_ui->Data2,         m_ui->Data3,
                                    m_ui->Data4};
    // Links neighbours pair by pair from the front, so each call extends the chain built so far.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void TestCreatorWindow::onTestNameKey(int code)
{
    if (code == EnterKey) {
        // A stationary part kept for re-use is skipped, and the caret goes straight to the fluid
        // part.
        if (!m_ui->QuestionStationary->text().isEmpty())
            m_ui->QuestionFluid->setFocus();
        else
            m_ui->QuestionStationary->setFocus();
    }
    StripLineBreaks(m_ui->TestName);
    EnableButtons();
}

void TestCreatorWindow::onStationaryKey(int code)
{
    if (code == EnterKey)
        m_ui->QuestionFluid->setFocus();
    StripLineBreaks(m_ui->QuestionStationary);
    EnableButtons();
}

void TestCreatorWindow::onFluidKey(int code)
{
    // Other keys need nothing here, because the box's change handler strips breaks and refreshes
    // the buttons. The answer box works the same way.
    if (code != EnterKey)
        return;
    StripLineBreaks(m_ui->QuestionFluid);
    m_ui->Answer->setFocus();
}

void TestCreatorWindow::onAnswerKey(int code)
{
    if (code != EnterKey)
        return;
    StripLineBreaks(m_ui->Answer);
    // Enter stores the question even while "Next" is disabled.
    storeQuestion();
}

void TestCreatorWindow::EnableButtons()
{
    const bool stationary = !m_ui->QuestionStationary->text().isEmpty();
    const bool fluid = !m_ui->QuestionFluid->text().isEmpty();
    const bool answer = !m_ui->Answer->text().isEmpty();
    const bool name = !m_ui->TestName->text().isEmpty();
    // The two buttons are never enabled together, since one needs a fluid part and the other needs
    // it empty. After storing with re-use checked, the stationary part remains and "DONE" becomes
    // available if there is a name; without re-use it stays off until a new stationary part is
    // typed.
    m_ui->NextQuestion->setEnabled(stationary && fluid && answer && name);
    m_ui->Done->setEnabled(stationary && !fluid && !answer && name);
}

void TestCreatorWindow::StripLineBreaks(ui::TextBox *box)
{
    const QString text = box->text();
    const QString stripped = withoutLineBreaks(text);
    // This return also ends the recursion: writing the stripped text back can trigger the change
    // handler again, and that second pass finds nothing to remove.
    if (stripped == text)
        return;
    // Measured against the old text before setText replaces it, as replacing the whole text loses
    // the caret's place.
    const int caret = caretAfterStripping(text, box->textCursor().position());
    box->setText(stripped);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(qMin(caret, static_cast<int>(stripped.size())));
    box->setTextCursor(cursor);
}

void TestCreatorWindow::StripLineBreaks(ui::LineBox *box)
{
    const QString text = box->text();
    const QString stripped = withoutLineBreaks(text);
    if (stripped == text)
        return;
    const int caret = caretAfterStripping(text, box->cursorPosition());
    box->setText(stripped);
    box->setCursorPosition(caret);
}

void TestCreatorWindow::storeQuestion()
{
    testfiles::TestQuestion question;
    question.stationary = m_ui->QuestionStationary->text();
    question.fluid = m_ui->QuestionFluid->text();
    question.answer = m_ui->Answer->text();
    m_test.questions.append(question);
    // Drawn after the append, so the lists already include this question and the number moves on
    // to the next.
    showStoredQuestions();
    m_ui->QuestionFluid->setText(QString());
    m_ui->Answer->setText(QString());
    const bool reuse = m_ui->Check1->isChecked();
    if (!reuse)
        m_ui->QuestionStationary->setText(QString());
    if (reuse)
        m_ui->QuestionFluid->setFocus();
    else
        m_ui->QuestionStationary->setFocus();
    // Needed after the boxes are cleared: emptying the stationary box does not refresh the buttons
    // by itself, and they would still reflect its old text.
    EnableButtons();
    noteShortTest();
}

void TestCreatorWindow::noteShortTest()
{
    // "DONE" writes a test of any length; only a test of 6 questions or more can be taken.
    const qsizetype stored = m_test.questions.size();
    // With 1 to 5 stored the note counts them; the sixth removes it, and so does an empty test.
    if (stored > 0 && stored < 6)
        m_statusNote->confirm(
            tr("%1 of 6 questions stored: a test needs at least 6 to be taken.").arg(stored));
    else
        m_statusNote->clearNote();
}

void TestCreatorWindow::showStoredQuestions()
{
    const QList<QListWidget *> lists = dataLists();
    // Redraws every list on each call, which is cheap for rows that have not changed.
    for (int field = 0; field < 4; ++field)
        showInList(lists.at(field), m_test, field);
    // Shows the number of the question being typed, not of the last one stored: with three stored
    // it reads 4.
    m_ui->QuestionNumber->setText(QString::number(m_test.questions.size() + 1));
}

void TestCreatorWindow::writeTest()
{
    // The name box shows the cleaned name, and the test's name follows it.
    m_ui->TestName->setText(testfiles::CleanTestName(m_test.name));
    // Taken only after the name box has been set, since its change handler is what copies the
    // cleaned name into m_test. The local copy is also needed below, where the reset has already
    // emptied that name.
    const QString path = testfiles::newTestPath(m_test.name);
    QString errorText;
    if (!NewTestFile::write(m_test, &errorText)) {
        // The questions stay, so the test can be written once the cause is put right.
        m_statusNote->report(tr("The test was not saved: %1 (%2) could not be written: %3.")
                                 .arg(path, platform::Drives::toHost(path), errorText));
        return;
    }
    // Runs before the signal, so a receiver finds the window hidden and ready for another test.
    ResetAndHide();
    Q_EMIT testWritten(path);
}

void TestCreatorWindow::setOpeningState()
{
    const QList<QWidget *> boxes = {m_ui->TestName, m_ui->QuestionStationary, m_ui->QuestionFluid,
                                    m_ui->Answer};
    for (QWidget *box : boxes)
        box->setEnabled(true);
    m_ui->TestName->setText(QString());
    m_ui->QuestionStationary->setText(QString());
    m_ui->QuestionFluid->setText(QString());
    m_ui->Answer->setText(QString());
    // Replaced after the boxes are emptied, so nothing their change handlers wrote into the old
    // value survives. The lists are redrawn from the new, empty one, and the number returns to 1.
    m_test = testfiles::TestContent();
    showStoredQuestions();
    Q_EMIT aboutHideRequested();
    // Set directly and after the boxes are cleared, so the result does not depend on which
    // handlers ran in between.
    m_ui->Done->setEnabled(false);
    m_ui->NextQuestion->setEnabled(false);
    m_statusNote->clearNote();
    // "Check to Re-Use" keeps the state the user gave it.
}

void TestCreatorWindow::ResetAndHide()
{
    setOpeningState();
    // Given before hiding, so the name box is the focused control when the window is next shown.
    m_ui->TestName->setFocus();
    hide();
}

void TestCreatorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent runs at every showing, so the flag is kept in the window to outlast each hide.
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::authoring
