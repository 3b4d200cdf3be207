#include "combining/CombineTestsWindow.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestName.h"
#include "ui/Colors.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/FolderLists.h"
#include "ui/FormFonts.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_CombineTests.h"

#include <QGuiApplication>

namespace quorvin::combining {
namespace {

using ui::ColorCode::ButtonFace;
using ui::ColorCode::Green;

const QSize FormSize(354, 504); // 5310 x 7560 twips
constexpr int NoteMargin = 8;

const QString OpeningFolder = platform::FolderTree::rootFolder();

} // namespace

CombineTestsWindow::CombineTestsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::CombineTests>())
{
    m_ui->setupUi(this);
    ui::applyFractionalFontSizes(this);

    // Fixed single border: a close box, but neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The status line lies under the form; the window keeps one size, note or none.
    m_statusNote = new ui::StatusNote(this);
    m_statusNote->setGeometry(NoteMargin, FormSize.height(), FormSize.width() - 2 * NoteMargin,
                              m_statusNote->maximumHeight());
    m_statusNote->hide();
    setFixedSize(FormSize.width(), FormSize.height() + m_statusNote->maximumHeight() + NoteMargin);

    m_folderLists = new ui::FolderLists(m_ui->Drive1, m_ui->Dir1, m_ui->File1,
                                        ui::FolderLists::DriveOnFailure::StaysOnDriveC, this);
    m_folderLists->setBackColor(ButtonFace);
    ui::setBackColor(m_ui->DoneButton, ButtonFace);

    connectControls();
    openingState();
    new ui::EscapeKey(this, [this] { close(); }); // as the close box does
    new ui::EnterKey(this);
}

CombineTestsWindow::~CombineTestsWindow() = default;

void CombineTestsWindow::connectControls()
{
    connect(m_ui->TestName, &ui::LineBox::changed, this, &CombineTestsWindow::onNameChanged);
    connect(m_ui->File1, &ui::FileListBox::clicked, this, &CombineTestsWindow::onFileClicked);
    connect(m_ui->RemoveSelected, &QPushButton::clicked, this,
            &CombineTestsWindow::onRemoveSelectedClicked);
    connect(m_ui->DoneButton, &QPushButton::clicked, this,
            &CombineTestsWindow::onDoneButtonClicked);
}

void CombineTestsWindow::openingState()
{
    m_ui->TestName->setText(QString());
    m_ui->TotalQuestions->setText(QString());
    m_vars.TotalCount = 0;
    m_vars.CombineFinished = false;
    m_vars.TestsCount = 0;
    m_vars.PlainColour = ButtonFace;
    ui::setBackColor(m_ui->TestName, Green);
    m_ui->Dir1->setPath(OpeningFolder); // its change points File1 at the folder
    m_vars.CombineReady = false;
}

void CombineTestsWindow::UpdateCombineButton()
{
    m_vars.CombineReady = m_vars.TestsCount > 0 && !m_ui->TestName->text().isEmpty();
    if (m_vars.CombineReady) {
        m_ui->DoneButton->setText(tr("Start Combine"));
        ui::setBackColor(m_ui->DoneButton, Green);
    } else {
        m_ui->DoneButton->setText(QString());
        ui::setBackColor(m_ui->DoneButton, m_vars.PlainColour);
    }
}

void CombineTestsWindow::onNameChanged()
{
    ui::setBackColor(m_ui->TestName, m_vars.PlainColour);
    UpdateCombineButton();
}

void CombineTestsWindow::onFileClicked()
{
    if (m_ui->File1->fileName().isEmpty())
        return;
    const QString path = m_folderLists->pickedPath();
    const auto first = testfiles::readFirstRecord(path);
    if (first && first->isHeader()) {
        m_ui->TestsAdded->insertItem(m_vars.TestsCount, path);
        ++m_vars.TestsCount;
    }
    UpdateCombineButton();
}

void CombineTestsWindow::onRemoveSelectedClicked()
{
    auto *list = m_ui->TestsAdded;
    // A highlighted entry is all there is to ask for: entries are paths, never empty, and
    // TestsCount counts them.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (!selected.isEmpty() && !m_vars.CombineFinished) {
        delete list->takeItem(list->row(selected.first()));
        // No entry is highlighted after a removal until the user picks one.
        list->setCurrentItem(nullptr);
        list->clearSelection();
        --m_vars.TestsCount;
    } else if (m_vars.CombineFinished) {
        // "Another?": a fresh start that keeps the window open.
        clearWork();
        m_ui->TestsAdded->clear();
        m_ui->TestName->setText(QString());
        m_ui->TotalQuestions->setText(QString());
        m_ui->DoneButton->setText(QString());
        m_ui->RemoveSelected->setText(tr("Remove Selected"));
        ui::setBackColor(m_ui->TestName, Green);
        m_ui->TestName->setFocus();
        m_vars.CombineFinished = false;
        m_vars.TestsCount = 0;
        clearFailure();
    }
    UpdateCombineButton();
}

void CombineTestsWindow::onDoneButtonClicked()
{
    if (m_vars.CombineFinished)
        resetAndHide();
    else if (m_vars.CombineReady)
        combineAndWrite();
}

void CombineTestsWindow::resetAndHide()
{
    clearWork();
    m_ui->TestsAdded->clear();
    m_ui->TestName->setText(QString());
    m_ui->TotalQuestions->setText(QString());
    m_ui->DoneButton->setText(tr("Load"));
    m_vars.CombineFinished = false;
    m_vars.TestsCount = 0;
    m_ui->Dir1->setPath(OpeningFolder);
    clearFailure();
    setEnabled(false);
    hide();
}

void CombineTestsWindow::combineAndWrite()
{
    clearFailure();
    const QString totalBefore = m_ui->TotalQuestions->text();
    QStringList leftOut;
    for (int i = 0; i < m_vars.TestsCount; ++i) {
        const QString path = m_ui->TestsAdded->item(i)->text();
        switch (gatherTest(path, m_lists, m_vars.TotalCount)) {
        case SourceOutcome::Gathered:
            break;
        case SourceOutcome::Unreadable:
            leftOut << tr("%1 could not be read").arg(path);
            break;
        case SourceOutcome::NotATest:
            leftOut << tr("%1 is not a test").arg(path);
            break;
        case SourceOutcome::Incomplete:
            leftOut << tr("%1 ends before its end record").arg(path);
            break;
        }
        m_ui->TotalQuestions->setText(QString::number(m_vars.TotalCount));
    }
    const QString leftOutNote =
        leftOut.isEmpty() ? QString() : tr("Left out: %1.").arg(leftOut.join(QStringLiteral("; ")));

    ui::setBackColor(m_ui->TestName, m_vars.PlainColour);
    const QString cleaned = testfiles::CleanTestName(m_ui->TestName->text());
    QString error;
    if (!writeCombinedTest(cleaned, m_lists, m_vars.TotalCount, &error)) {
        // Nothing was written: the window stays ready, with its list and name, for another
        // try; the questions gathered now are read again then.
        clearWork();
        m_ui->TotalQuestions->setText(totalBefore);
        const QString target = testfiles::newTestPath(cleaned);
        QString note = tr("The combined test was not written to %1 (%2): %3.")
                           .arg(target, platform::Drives::toHost(target), error);
        if (!leftOutNote.isEmpty())
            note += QLatin1Char(' ') + leftOutNote;
        showFailure(note);
        return;
    }

    m_ui->TestName->setText(cleaned); // its change event runs when the name was cleaned
    m_ui->DoneButton->setText(tr("DONE"));
    ui::setBackColor(m_ui->DoneButton, m_vars.PlainColour);
    m_vars.CombineFinished = true;
    m_ui->RemoveSelected->setText(tr("Another?"));
    const QString questions =
        m_vars.TotalCount == 1 ? tr("1 question") : tr("%1 questions").arg(m_vars.TotalCount);
    QString saved =
        tr("Combined test saved: %1, %2.").arg(testfiles::newTestPath(cleaned), questions);
    if (m_lists.examSettingsDropped())
        saved += QLatin1Char(' ') +
                 tr("The tests have different exam settings, so the combined test has none.");
    if (leftOutNote.isEmpty()) {
        m_statusNote->confirm(saved);
        m_statusNote->show();
    } else {
        showFailure(saved + QLatin1Char(' ') + leftOutNote);
    }
}

void CombineTestsWindow::clearWork()
{
    m_lists.clear();
    m_vars.TotalCount = 0;
}

void CombineTestsWindow::showFailure(const QString &message)
{
    m_statusNote->report(message);
    m_statusNote->show();
}

void CombineTestsWindow::clearFailure()
{
    m_statusNote->clearNote();
    m_statusNote->hide();
}

void CombineTestsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Files may have come and gone while the window was hidden: list what is there now.
    m_folderLists->refresh();
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::combining
