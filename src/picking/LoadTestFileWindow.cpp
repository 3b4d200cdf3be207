#include "picking/LoadTestFileWindow.h"

#include "platform/FolderTree.h"
#include "platform/Timer.h"
#include "testfiles/RecordReader.h"
#include "ui/Colors.h"
#include "ui/EscapeKey.h"
#include "ui/FolderLists.h"
#include "ui/FormFonts.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_LoadTestFile.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace quorvin::picking {
namespace {

using ui::ColorCode::ButtonFace;
using ui::ColorCode::ButtonText;
using ui::ColorCode::Red;

const QString TestsFolder = platform::FolderTree::testsFolder();
const QString DriveRoot = platform::FolderTree::driveRoot();
constexpr int NoteMargin = 4;

// Where a look-alike font runs wider than the font the window was laid out for, a caption
// gets a smaller size rather than being cut off, and keeps some room from the window's edges.
constexpr int EdgeRoom = 4;

void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    const qreal room = label->contentsRect().width() - 2 * EdgeRoom;
    while (font.pointSizeF() > 6 &&
           QFontMetricsF(font, label).horizontalAdvance(label->text()) > room) {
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
    m_lists = new ui::FolderLists(m_ui->Drive1, m_ui->Dir1, m_ui->File1,
                                  ui::FolderLists::DriveOnFailure::FollowsFolders, this);
    m_lists->setBackColor(ButtonFace);

    // "IMPORTANT" blinks from creation on, whether the window is shown or hidden.
    m_timer1 = new platform::Timer(QStringLiteral("Timer1"), 1000, true, this);
    connect(m_timer1, &platform::Timer::tick, this, &LoadTestFileWindow::blink);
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
        m_ui->Dir1->setPath(DriveRoot);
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

void LoadTestFileWindow::onFile1Clicked()
{
    const QString path = m_lists->pickedPath();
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
    m_lists->refresh();
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::picking
