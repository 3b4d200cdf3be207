/*
 * Lets the teacher choose a file of questions, look over what was read from it and write that as a
 * new test. openFile keeps the bytes and the file name, so that readAgain can read them anew when
 * the column choices change. Both store the result in m_imported and call showImported, which
 * fills the panel, the lists and the counts from it. updateImportButton and importQuestions test
 * the same m_imported before anything may be written. A successful import sets m_writtenPath,
 * which the Take and Edit buttons send on in their signals and which the next openFile clears.
 */
#include "importing/ImportQuestionsWindow.h"

#include "exchange/Formats.h"
#include "exchange/ImportAccount.h"
#include "exchange/ImportedContent.h"
#include "importing/ColumnRolesPanel.h"
#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "testfiles/TestName.h"
#include "ui/AccessibleNames.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/NamedControl.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace quorvin::importing {
namespace {} // namespace

// Builds the widgets first, then the layout and the tab order, and connects the signals last, so
// that setting up the widgets runs none of the handlers. The widgets are children of the window
// and are deleted with it.
ImportQuestionsWindow::ImportQuestionsWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ImportQuestions"));
    new ui::EnterKey(this); // Enter presses the focused button, as Space does
    setWindowTitle(tr("Import Questions"));
    setAccessibleName(tr("Import Questions"));

    m_sourceFile = ui::named(new QLineEdit(this), "SourceFile", tr("File to import"));
    m_sourceFile->setReadOnly(true);
    m_chooseFile = ui::named(new QPushButton(tr("&Choose File…"), this), "ChooseFile",
                             tr("Choose a file of questions"));
    auto *fileLabel = new QLabel(tr("&File:"), this);
    // The label's Alt+F goes to the button, because the box beside it cannot be typed in.
    fileLabel->setBuddy(m_chooseFile);
    m_summary = ui::named(new QLabel(this), "ImportSummary", QString());
    // Read with the count it shows, which changes with every file.
    m_summary->setProperty(ui::LabelRoleProperty, tr("What the file holds"));

    m_columns = new ColumnRolesPanel(this);
    // Stays hidden until showImported meets a file that was read in columns.
    m_columns->hide();
    m_account =
        ui::named(new QLabel(this), "ImportAccount", tr("Questions imported and items left out"));
    m_account->setWordWrap(true);
    // Three columns are only the start: showPreview sets the number anew for the wrong answers of
    // each file.
    m_preview = ui::named(new QTableWidget(0, 3, this), "ImportPreview", tr("Questions to import"));
    m_preview->setHorizontalHeaderLabels({tr("Line"), tr("Question"), tr("Answer")});
    // The table is a view of m_imported; an edit made in a cell would not reach the questions that
    // are written.
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of stepping through its cells, so the tab
    // order set below works from here too.
    m_preview->setTabKeyNavigation(false);
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *previewLabel = new QLabel(tr("&Questions:"), this);
    previewLabel->setObjectName(QStringLiteral("ImportPreviewLabel"));
    previewLabel->setBuddy(m_preview);

    m_leftOut = ui::named(new QListWidget(this), "LeftOut", tr("Left out, with line and reason"));
    auto *leftOutLabel = new QLabel(tr("&Left out:"), this);
    leftOutLabel->setObjectName(QStringLiteral("LeftOutLabel"));
    leftOutLabel->setBuddy(m_leftOut);

    m_testName = ui::named(new QLineEdit(this), "TestName", tr("Name of the new test"));
    auto *nameLabel = new QLabel(tr("Test &name:"), this);
    nameLabel->setObjectName(QStringLiteral("TestNameLabel"));
    nameLabel->setBuddy(m_testName);

    m_import = ui::named(new QPushButton(tr("&Import"), this), "ImportButton",
                         tr("Import the questions as a new test"));
    m_import->setDefault(true);
    m_take = ui::named(new QPushButton(tr("&Take It"), this), "TakeImported",
                       tr("Take the imported test"));
    m_edit = ui::named(new QPushButton(tr("&Edit It"), this), "EditImported",
                       tr("Open the imported test in the editor"));
    m_close = ui::named(new QPushButton(tr("Close"), this), "CloseButton", tr("Close the window"));
    // Both need a written test, so they appear only after an import.
    m_take->hide();
    m_edit->hide();
    m_statusNote = new ui::StatusNote(this);
    m_statusNote->setObjectName(QStringLiteral("StatusNote"));

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_sourceFile, 1);
    fileRow->addWidget(m_chooseFile);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_testName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_import);
    buttons->addWidget(m_take);
    buttons->addWidget(m_edit);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_columns);
    layout->addWidget(previewLabel);
    layout->addWidget(m_account);
    // The preview gets three parts of the spare height and the list of left-out items one.
    layout->addWidget(m_preview, 3);
    layout->addWidget(leftOutLabel);
    layout->addWidget(m_leftOut, 1);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);
    layout->addWidget(m_statusNote);
    resize(760, 560);

    // Each call places its second widget right after its first, so the chain is built from front
    // to back. The column boxes are missing here because they depend on the file; showImported
    // puts them in between the first two.
    setTabOrder(m_chooseFile, m_preview);
    setTabOrder(m_preview, m_leftOut);
    setTabOrder(m_leftOut, m_testName);
    setTabOrder(m_testName, m_import);
    setTabOrder(m_import, m_take);
    setTabOrder(m_take, m_edit);
    setTabOrder(m_edit, m_close);
    setTabOrder(m_close, m_sourceFile);
    // The window starts on "Choose File…": the file box beside it only shows the path.
    m_chooseFile->setFocus();

    connect(m_chooseFile, &QPushButton::clicked, this, &ImportQuestionsWindow::chooseFile);
    connect(m_columns, &ColumnRolesPanel::choiceChanged, this, &ImportQuestionsWindow::readAgain);
    connect(m_import, &QPushButton::clicked, this, [this] { importQuestions(); });
    // Enter in the name box does what the button does, but the signal comes whether or not the
    // button is enabled, so that is tested here.
    connect(m_testName, &QLineEdit::returnPressed, this, [this] {
        if (m_import->isEnabled())
            importQuestions();
    });
    connect(m_testName, &QLineEdit::textChanged, this, &ImportQuestionsWindow::updateImportButton);
    // The path is looked up at the click, so the button sends the test written last, not the value
    // at the time of connecting.
    connect(m_take, &QPushButton::clicked, this,
            [this] { Q_EMIT takeTestRequested(m_writtenPath); });
    connect(m_edit, &QPushButton::clicked, this,
            [this] { Q_EMIT editTestRequested(m_writtenPath); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    new ui::EscapeKey(this, [this] { close(); });
    // Nothing has been read yet, so this greys the Import button out.
    updateImportButton();
}

// Puts the caller's question in place of the message box in askReplace. An empty function brings
// the message box back.
void ImportQuestionsWindow::setReplaceQuestion(std::function<bool(const QString &)> ask)
{
    m_askReplace = std::move(ask);
}

// May be called before or after an import. Before one, the empty m_writtenPath keeps the button
// hidden and importQuestions uses the stored flag later; after one, the button changes at once.
void ImportQuestionsWindow::setEditingOffered(bool offered)
{
    m_editingOffered = offered;
    m_edit->setVisible(offered && !m_writtenPath.isEmpty());
}

// The filter as the table of formats makes it today. A format added to the table changes the
// filter; its text is then marked anew here, so that it is translated again.
const char *ImportQuestionsWindow::markedFileFilter()
{
    // The translation is looked up by the whole text, so this must match what fileFilter() builds
    // character for character, patterns and blanks included. The context must likewise be the
    // class name used there.
    return QT_TRANSLATE_NOOP(
        "quorvin::importing::ImportQuestionsWindow",
        "Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)");
}

QString ImportQuestionsWindow::fileFilter()
{
    // The patterns are filled in before the translation, not after, because the marked text
    // already contains them.
    const QString filter =
        QStringLiteral("Question files (%1);;All files (*)").arg(exchange::importFilePatterns());
    // Without a matching translation Qt returns the text it was given, so the dialog still offers
    // the right patterns, in English.
    return QCoreApplication::translate(staticMetaObject.className(), filter.toUtf8());
}

void ImportQuestionsWindow::chooseFile()
{
    const QString start = platform::Drives::toHost(platform::FolderTree::testsFolder());
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Import Questions"), start, fileFilter());
    // A cancelled dialog returns an empty name; the file shown before then stays as it is.
    if (!file.isEmpty())
        openFile(file);
}

// Replaces everything that belonged to the previous file: its bytes, its questions, its column
// choices and the path of the test made from it. A file that cannot be read goes the same way, as
// an import with an error, so the display has one path for both.
void ImportQuestionsWindow::openFile(const QString &hostPath)
{
    exchange::ImportText error;
    const std::optional<QByteArray> bytes = exchange::importFileBytes(hostPath, &error);
    // A failed read leaves empty bytes here, not those of the previous file, which readAgain would
    // otherwise read under the new name.
    m_bytes = bytes.value_or(QByteArray());
    m_fileName = QFileInfo(hostPath).fileName();
    // Choices made for the previous file's columns must not be applied to this one, and the read
    // below passes none.
    m_columns->reset();
    if (bytes) {
        m_imported = exchange::importQuestions(m_bytes, m_fileName);
    } else {
        m_imported = exchange::ImportedTest();
        m_imported.fail(error);
    }
    m_sourceFile->setText(QDir::toNativeSeparators(hostPath));
    // Take and Edit would otherwise still act on the test made from the previous file while the
    // window shows a new one.
    m_writtenPath.clear();
    m_take->hide();
    m_edit->hide();
    showImported();
    if (!m_imported.error.isEmpty()) {
        m_statusNote->report(
            tr("Nothing to import from %1: %2")
                .arg(QFileInfo(hostPath).fileName(), m_imported.errorText.translated()));
        m_testName->clear();
    } else {
        m_statusNote->clearNote();
        // With a name proposed and the focus in its box, Enter is enough to import.
        m_testName->setText(exchange::proposedTestName(m_imported, QFileInfo(hostPath).fileName()));
        m_testName->setFocus();
    }
    // Needed although a change of the name calls it too: a name box set to the text it already
    // holds sends no signal, yet the questions may have changed.
    updateImportButton();
}

// The same file read again with the columns and the header as the teacher now has them.
void ImportQuestionsWindow::readAgain()
{
    // Works on the kept bytes, so a change to the file on disk since then has no effect. Unlike
    // openFile it leaves the name typed for the test alone, and also the path and the buttons of a
    // test already written.
    m_imported = exchange::importQuestions(m_bytes, m_fileName, m_columns->choice());
    showImported();
    if (!m_imported.error.isEmpty())
        m_statusNote->report(
            tr("Nothing to import from %1: %2").arg(m_fileName, m_imported.errorText.translated()));
    else
        m_statusNote->clearNote();
    // Another choice of columns can end in an error or in no questions, so the button has to be
    // judged again.
    updateImportButton();
}

// The old rows and items go first and the panel is set before the error is tested. A reading that
// failed therefore shows no stale questions, and where it has a column layout the teacher can
// still change the choice.
void ImportQuestionsWindow::showImported()
{
    m_preview->setRowCount(0);
    m_leftOut->clear();
    m_columns->setVisible(m_imported.columns.has_value());
    if (m_imported.columns) {
        // Must come before the tab order below, which asks the panel for its boxes.
        m_columns->showLayout(*m_imported.columns);
        QWidget *previous = m_chooseFile;
        for (QWidget *next : QList<QWidget *>{m_columns->headerRow()}) {
            setTabOrder(previous, next);
            previous = next;
        }
        // Continues the chain from the header box. With two columns, Tab goes from Choose File to
        // the header, the first role, the second role and then the preview, where the order set in
        // the constructor takes over.
        for (qsizetype column = 0; column < m_columns->columnCount(); ++column) {
            setTabOrder(previous, m_columns->roleOf(column));
            previous = m_columns->roleOf(column);
        }
        setTabOrder(previous, m_preview);
    }
    if (!m_imported.error.isEmpty()) {
        m_summary->clear();
        m_account->clear();
        return;
    }
    // Qt picks the singular or plural form from the number behind %n. The format name is stored
    // untranslated and is translated here in the context of the import texts. The second part is
    // added only when something was left out.
    m_summary->setText(tr("%1: %n question(s) to import", nullptr, int(m_imported.questions.size()))
                           .arg(QCoreApplication::translate(exchange::ImportText::Context,
                                                            m_imported.format.toUtf8())) +
                       (m_imported.leftOut.isEmpty()
                            ? QString()
                            : tr(", %n left out", nullptr, int(m_imported.leftOut.size()))));
    m_account->setText(exchange::importAccount(m_imported, exchange::Wording::Translated));
    showPreview();
    // The reason is filled in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    for (const exchange::LeftOutItem &item : m_imported.leftOut)
        m_leftOut->addItem(tr("Line %1: %2").arg(item.line).arg(item.reasonText.translated()));
}

// One row per question: its line (and the line it repeats), its text, its answer, and each
// given wrong answer in a cell of its own, so that they can be told apart.
void ImportQuestionsWindow::showPreview()
{
    // The question with the most wrong answers sets the width. If one has three and another has
    // one, the table gets six columns and the shorter row ends in two empty cells.
    qsizetype wrongColumns = 0;
    for (const exchange::ImportedQuestion &imported : std::as_const(m_imported.questions))
        wrongColumns = std::max(wrongColumns, imported.question.wrongAnswers.size());
    QStringList heads{tr("Line"), tr("Question"), tr("Answer")};
    for (qsizetype i = 1; i <= wrongColumns; ++i)
        heads << tr("Wrong answer %1").arg(i);
    // Must precede the labels, which Qt gives only to columns that exist.
    m_preview->setColumnCount(int(heads.size()));
    m_preview->setHorizontalHeaderLabels(heads);
    // This call sets all columns at once, so it has to come before the one that lets the question
    // column stretch.
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_preview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    QHash<qsizetype, qsizetype> repeats; // a repeated question -> the line of the first one
    for (const auto &[index, earlier] : exchange::repeatedIndexes(m_imported))
        repeats.insert(index, m_imported.questions.at(earlier).line);
    m_preview->setRowCount(int(m_imported.questions.size()));
    for (int row = 0; row < m_imported.questions.size(); ++row) {
        const exchange::ImportedQuestion &imported = m_imported.questions.at(row);
        const testfiles::TestQuestion &question = imported.question;
        QString line = QString::number(imported.line);
        if (repeats.contains(row))
            line = tr("%1 (repeats %2)").arg(line).arg(repeats.value(row));
        // The order must match the headings: the wrong answers are appended, so the first of them
        // lands in column 3.
        QStringList cells{line, (question.stationary + question.fluid).trimmed(), question.answer};
        cells += question.wrongAnswers;
        // The table takes ownership of each item and deletes it when its row is removed.
        for (int column = 0; column < cells.size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
}

void ImportQuestionsWindow::updateImportButton()
{
    const bool nameless = testfiles::CleanTestName(m_testName->text()).isEmpty();
    m_import->setEnabled(m_imported.error.isEmpty() && !m_imported.questions.isEmpty() &&
                         !nameless);
    // A typed name of left-out characters only greys Import out: say why, once.
    const bool noted = nameless && !m_testName->text().isEmpty();
    // Acts only when the state changes. Otherwise each key typed in a good name would clear the
    // note that stands, such as the result of the last import.
    if (noted == m_namelessNoted)
        return;
    m_namelessNoted = noted;
    if (noted)
        m_statusNote->report(tr("A test name needs a character other than / \\ : * ? \" < > | "
                                "and the blank."));
    else
        m_statusNote->clearNote();
}

void ImportQuestionsWindow::showEvent(QShowEvent *event)
{
    // This event comes at each showing, not just the first, so m_centred is a member and keeps its
    // value in between.
    QWidget::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

bool ImportQuestionsWindow::askReplace(const QString &drivePath)
{
    if (m_askReplace)
        return m_askReplace(drivePath);
    // No is the default button, and whatever is not a clear Yes, such as closing the box, keeps
    // the existing test.
    return QMessageBox::question(
               this, tr("Import Questions"),
               tr("%1 already exists. Replace it with the imported test?").arg(drivePath),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Returns true only when the test was written. On a failure it leaves a note, and m_writtenPath,
// Take and Edit stay as they were, so the teacher can change the name and try again.
bool ImportQuestionsWindow::importQuestions()
{
    // Tested here as well as in updateImportButton, so the function does not depend on having been
    // started from an enabled button.
    if (!m_imported.error.isEmpty() || m_imported.questions.isEmpty())
        return false;
    using Outcome = exchange::ImportWrite::Outcome;
    // The replace question is passed along as a function, so it is put to the teacher during the
    // write, once the path is known.
    const exchange::ImportWrite written = exchange::writeImportedTest(
        m_imported, m_testName->text(), [this](const QString &path) { return askReplace(path); });
    const QString &path = written.path;
    switch (written.outcome) {
    case Outcome::Written:
        break;
    case Outcome::NoName:
        m_statusNote->report(tr("Type a name for the test."));
        return false;
    case Outcome::FolderNotMade:
        m_statusNote->report(
            tr("Could not make the folder %1.").arg(platform::FolderTree::newTestFolder()));
        return false;
    case Outcome::Kept:
        m_statusNote->confirm(tr("Not imported: %1 is kept as it was.").arg(path));
        return false;
    case Outcome::NotWritten:
        m_statusNote->report(tr("The test was not written to %1: %2").arg(path, written.error));
        return false;
    }
    m_writtenPath = path;
    const auto count = m_imported.questions.size();
    QString note = tr("Imported %n question(s) into %1.", nullptr, int(count)).arg(path);
    // A small test is still written. The note tells why Take stays grey, and Take is shown but
    // disabled until a later import has enough questions.
    if (count < exchange::QuestionsToTake)
        note +=
            QLatin1Char(' ') +
            tr("A test needs at least %1 questions to be taken.").arg(exchange::QuestionsToTake);
    m_statusNote->confirm(note);
    m_take->setVisible(true);
    m_take->setEnabled(count >= exchange::QuestionsToTake);
    m_edit->setVisible(m_editingOffered);
    // Sent last, when the path, the note and the buttons already describe the new test to whoever
    // receives the signal.
    Q_EMIT testImported(path);
    return true;
}

} // namespace quorvin::importing
