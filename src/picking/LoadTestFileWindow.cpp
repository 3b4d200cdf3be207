#include "picking/LoadTestFileWindow.h"

#include "platform/FolderTree.h"
#include "platform/Timer.h"
#include "testfiles/RecordReader.h"
#include "ui/Colors.h"
#include "ui/EscapeKey.h"
#include "ui/FormFonts.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_LoadTestFile.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalBlocker>

namespace quorvin::picking {
namespace {

using ui::ColorCode::ButtonFace;
using ui::ColorCode::ButtonText;
using ui::ColorCode::Red;

const QString TestsFolder = platform::FolderTree::testsFolder();
const QString DriveC = platform::FolderTree::driveC();
constexpr int NoteMargin = 4;

// The lists keep their colour code like every control; a list paints its entries on the
// base colour, so that role follows the code too.
void setListBackColor(QWidget *list, quint32 code)
{
    ui::setBackColor(list, code);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, ui::resolveColor(code));
    list->setPalette(palette);
}

// Where a look-alike font runs wider than the font the window was laid out for, a caption
// gets a smaller size rather than being cut off.
void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

QString withBackslash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

} // namespace

LoadTestFileWindow::LoadTestFileWindow(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LoadTestFile>())
{
    m_ui->setupUi(this);
    ui::applyFractionalFontSizes(this);
    // A fixed single border with a close box, and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The status line lies under the form; the window keeps one size, note or none.
    const QSize form = size();
    m_note = new ui::StatusNote(this);
    m_note->setGeometry(NoteMargin, form.height(), form.width() - 2 * NoteMargin,
                        m_note->maximumHeight());
    setFixedSize(form.width(), form.height() + m_note->maximumHeight() + NoteMargin);
    setEnabled(false);

    for (QLabel *caption : {m_ui->Label3, m_ui->Label2, m_ui->Label1})
        shrinkToFit(caption);

    ui::setForeColor(m_ui->Label3, ButtonText);
    setListBackColor(m_ui->Drive1, ButtonFace);
    setListBackColor(m_ui->Dir1, ButtonFace);
    setListBackColor(m_ui->File1, ButtonFace);

    // "IMPORTANT" blinks from creation on, whether the window is shown or hidden.
    m_timer1 = new platform::Timer(QStringLiteral("Timer1"), 1000, true, this);
    connect(m_timer1, &platform::Timer::tick, this, &LoadTestFileWindow::blink);
    connect(m_ui->Dir1, &ui::DirListBox::changed, this, &LoadTestFileWindow::onDir1Changed);
    connect(m_ui->Drive1, &ui::DriveListBox::changed, this, &LoadTestFileWindow::onDrive1Changed);
    connect(m_ui->File1, &ui::FileListBox::clicked, this, &LoadTestFileWindow::onFile1Clicked);
    new ui::EscapeKey(this, [this] { close(); });

    startUp();
}

LoadTestFileWindow::~LoadTestFileWindow() = default;

QString LoadTestFileWindow::folder() const
{
    return m_ui->Dir1->path();
}

QString LoadTestFileWindow::selectedFileName() const
{
    return m_ui->File1->fileName();
}

void LoadTestFileWindow::startUp()
{
    // The main window's start-up has made the tests folder; should it still be missing,
    // the picker opens on the root of drive c: so the student can look elsewhere.
    if (!m_ui->Dir1->setPath(TestsFolder))
        m_ui->Dir1->setPath(DriveC + QLatin1Char('\\'));
    m_ui->Dir1->setEnabled(true);
    testlocation = withBackslash(m_ui->Dir1->path());
    m_ui->File1->setEnabled(true);
    m_ui->File1->setPath(testlocation);
}

void LoadTestFileWindow::showPicked(const QString &drivePath)
{
    const qsizetype split = drivePath.lastIndexOf(QLatin1Char('\\'));
    if (split >= 0 && m_ui->Dir1->setPath(drivePath.left(split))) {
        m_ui->File1->refresh();
        m_ui->File1->selectFile(drivePath.mid(split + 1));
    }
    setEnabled(false);
    hide();
}

void LoadTestFileWindow::focusFileList()
{
    m_ui->File1->setFocus(Qt::OtherFocusReason);
}

void LoadTestFileWindow::onDir1Changed()
{
    m_ui->File1->setPath(m_ui->Dir1->path());
}

void LoadTestFileWindow::onDrive1Changed()
{
    const QString drive = m_ui->Drive1->drive();
    // The drive's current folder; for drive c: its root folder.
    if (!m_ui->Dir1->setPath(drive))
        fallBackToDriveC();
    if (drive == DriveC && !m_ui->Dir1->setPath(drive + QLatin1Char('\\')))
        fallBackToDriveC();
}

void LoadTestFileWindow::fallBackToDriveC()
{
    if (m_fallingBack)
        return; // drive c: itself failed while falling back: the outer fallback settles it
    m_fallingBack = true;
    m_ui->Drive1->setDrive(DriveC); // runs the drive change again for drive c:
    const bool onDriveC = m_ui->Dir1->setPath(m_ui->Drive1->drive() + QLatin1Char('\\'));
    m_fallingBack = false;
    if (onDriveC)
        return;
    // Not even drive c: can be read: the folder and file lists stay as they were, and the
    // drive list goes back to the drive they show.
    const QSignalBlocker blocker(m_ui->Drive1);
    m_ui->Drive1->setDrive(m_ui->Dir1->path());
}

void LoadTestFileWindow::onFile1Clicked()
{
    const QString path = m_ui->File1->path() + QLatin1Char('\\') + m_ui->File1->fileName();
    const auto first = testfiles::readFirstRecord(path);
    if (!first) {
        // Unreadable, empty, too short or gone: not a test; show what the folder holds now.
        m_note->confirm(tr("%1 could not be read as a test.").arg(m_ui->File1->fileName()));
        m_ui->File1->refresh();
        return;
    }
    if (!first->isHeader()) {
        // Passed over; the status line says why nothing happened.
        m_note->confirm(
            tr("%1 is not a test: its first field is not \"BOT\".").arg(m_ui->File1->fileName()));
        return;
    }
    m_note->clearNote();

    setEnabled(false);
    hide();
    Q_EMIT testFilePicked(path);
}

void LoadTestFileWindow::blink()
{
    const quint32 next = ui::foreColor(m_ui->Label3) == ButtonText ? Red : ButtonText;
    ui::setForeColor(m_ui->Label3, next);
}

void LoadTestFileWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Files may have come and gone while the window was hidden: list what is there now.
    m_ui->Dir1->refresh();
    m_ui->File1->refresh();
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::picking
