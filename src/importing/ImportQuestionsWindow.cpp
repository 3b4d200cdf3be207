#include "importing/ImportQuestionsWindow.h"

#include "exchange/ImportedContent.h"
#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "platform/FolderTree.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestName.h"
#include "ui/AccessibleNames.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace quorvin::importing {
namespace {

template <typename T> T *namedControl(T *control, const char *name, const QString &role)
{
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(role);
    return control;
}

} // namespace

ImportQuestionsWindow::ImportQuestionsWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ImportQuestions"));
    new ui::EnterKey(this); // Enter presses the focused button, as Space does
    setWindowTitle(tr("Import Questions"));
    setAccessibleName(tr("Import Questions"));

    m_sourceFile = namedControl(new QLineEdit(this), "SourceFile", tr("File to import"));
    m_sourceFile->setReadOnly(true);
    m_chooseFile = namedControl(new QPushButton(tr("&Choose File…"), this), "ChooseFile",
                                tr("Choose a file of questions"));
    auto *fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(m_chooseFile);
    m_summary = namedControl(new QLabel(this), "ImportSummary", QString());
    // Read with the count it shows, which changes with every file.
    m_summary->setProperty(ui::LabelRoleProperty, tr("What the file holds"));

    m_preview =
        namedControl(new QTableWidget(0, 4, this), "ImportPreview", tr("Questions to import"));
    m_preview->setHorizontalHeaderLabels(
        {tr("Line"), tr("Question"), tr("Answer"), tr("Wrong answers")});
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setTabKeyNavigation(false);
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *previewLabel = new QLabel(tr("&Questions:"), this);
    previewLabel->setObjectName(QStringLiteral("ImportPreviewLabel"));
    previewLabel->setBuddy(m_preview);

    m_leftOut =
        namedControl(new QListWidget(this), "LeftOut", tr("Left out, with line and reason"));
    auto *leftOutLabel = new QLabel(tr("&Left out:"), this);
    leftOutLabel->setObjectName(QStringLiteral("LeftOutLabel"));
    leftOutLabel->setBuddy(m_leftOut);

    m_testName = namedControl(new QLineEdit(this), "TestName", tr("Name of the new test"));
    auto *nameLabel = new QLabel(tr("Test &name:"), this);
    nameLabel->setObjectName(QStringLiteral("TestNameLabel"));
    nameLabel->setBuddy(m_testName);

    m_import = namedControl(new QPushButton(tr("&Import"), this), "ImportButton",
                            tr("Import the questions as a new test"));
    m_import->setDefault(true);
    m_take = namedControl(new QPushButton(tr("&Take It"), this), "TakeImported",
                          tr("Take the imported test"));
    m_edit = namedControl(new QPushButton(tr("&Edit It"), this), "EditImported",
                          tr("Open the imported test in the editor"));
    m_close =
        namedControl(new QPushButton(tr("Close"), this), "CloseButton", tr("Close the window"));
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
    layout->addWidget(previewLabel);
    layout->addWidget(m_preview, 3);
    layout->addWidget(leftOutLabel);
    layout->addWidget(m_leftOut, 1);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);
    layout->addWidget(m_statusNote);
    resize(760, 560);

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
    connect(m_import, &QPushButton::clicked, this, [this] { importQuestions(); });
    connect(m_testName, &QLineEdit::returnPressed, this, [this] {
        if (m_import->isEnabled())
            importQuestions();
    });
    connect(m_testName, &QLineEdit::textChanged, this, &ImportQuestionsWindow::updateImportButton);
    connect(m_take, &QPushButton::clicked, this,
            [this] { Q_EMIT takeTestRequested(m_writtenPath); });
    connect(m_edit, &QPushButton::clicked, this,
            [this] { Q_EMIT editTestRequested(m_writtenPath); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    new ui::EscapeKey(this, [this] { close(); });
    updateImportButton();
}

void ImportQuestionsWindow::setReplaceQuestion(std::function<bool(const QString &)> ask)
{
    m_askReplace = std::move(ask);
}

void ImportQuestionsWindow::setEditingOffered(bool offered)
{
    m_editingOffered = offered;
    m_edit->setVisible(offered && !m_writtenPath.isEmpty());
}

void ImportQuestionsWindow::chooseFile()
{
    const QString start = platform::Drives::toHost(platform::FolderTree::testsFolder());
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Import Questions"), start,
        tr("Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)"));
    if (!file.isEmpty())
        openFile(file);
}

void ImportQuestionsWindow::openFile(const QString &hostPath)
{
    m_imported = exchange::importQuestionsFromFile(hostPath);
    m_sourceFile->setText(QDir::toNativeSeparators(hostPath));
    m_writtenPath.clear();
    m_take->hide();
    m_edit->hide();
    showImported();
    if (!m_imported.error.isEmpty()) {
        m_statusNote->report(tr("Nothing to import from %1: %2")
                                 .arg(QFileInfo(hostPath).fileName(), m_imported.error));
        m_testName->clear();
    } else {
        m_statusNote->clearNote();
        m_testName->setText(exchange::proposedTestName(m_imported, QFileInfo(hostPath).fileName()));
        m_testName->setFocus();
    }
    updateImportButton();
}

void ImportQuestionsWindow::showImported()
{
    m_preview->setRowCount(0);
    m_leftOut->clear();
    if (!m_imported.error.isEmpty()) {
        m_summary->clear();
        return;
    }
    m_summary->setText(tr("%1: %n question(s) to import", nullptr, int(m_imported.questions.size()))
                           .arg(m_imported.format) +
                       (m_imported.leftOut.isEmpty()
                            ? QString()
                            : tr(", %n left out", nullptr, int(m_imported.leftOut.size()))));
    m_preview->setRowCount(int(m_imported.questions.size()));
    for (int row = 0; row < m_imported.questions.size(); ++row) {
        const exchange::ImportedQuestion &question = m_imported.questions.at(row);
        const QStringList cells{QString::number(question.line),
                                (question.stationary + question.fluid).trimmed(), question.answer,
                                question.wrongAnswers.join(QStringLiteral("; "))};
        for (int column = 0; column < cells.size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    for (const exchange::LeftOutItem &item : m_imported.leftOut)
        m_leftOut->addItem(tr("Line %1: %2").arg(item.line).arg(item.reason));
}

void ImportQuestionsWindow::updateImportButton()
{
    const bool nameless = testfiles::CleanTestName(m_testName->text()).isEmpty();
    m_import->setEnabled(m_imported.error.isEmpty() && !m_imported.questions.isEmpty() &&
                         !nameless);
    // A typed name of left-out characters only greys Import out: say why, once.
    const bool noted = nameless && !m_testName->text().isEmpty();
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
    QWidget::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

bool ImportQuestionsWindow::askReplace(const QString &drivePath)
{
    if (m_askReplace)
        return m_askReplace(drivePath);
    return QMessageBox::question(
               this, tr("Import Questions"),
               tr("%1 already exists. Replace it with the imported test?").arg(drivePath),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool ImportQuestionsWindow::importQuestions()
{
    if (!m_imported.error.isEmpty() || m_imported.questions.isEmpty())
        return false;
    const QString name = testfiles::CleanTestName(m_testName->text());
    if (name.isEmpty()) {
        m_statusNote->report(tr("Type a name for the test."));
        return false;
    }
    m_testName->setText(name);
    const QString path = testfiles::newTestPath(name);
    if (!exchange::makeNewTestFolder()) {
        m_statusNote->report(
            tr("Could not make the folder %1.").arg(platform::FolderTree::newTestFolder()));
        return false;
    }
    platform::FileSystem files;
    if (files.fileExists(path) && !askReplace(path)) {
        m_statusNote->confirm(tr("Not imported: %1 is kept as it was.").arg(path));
        return false;
    }
    QString errorText;
    if (!testfiles::writeTestContent(path, exchange::testContentOf(m_imported, name), &errorText)) {
        m_statusNote->report(tr("The test was not written to %1: %2").arg(path, errorText));
        return false;
    }
    m_writtenPath = path;
    const auto count = m_imported.questions.size();
    QString note = tr("Imported %n question(s) into %1.", nullptr, int(count)).arg(path);
    if (count < exchange::QuestionsToTake)
        note +=
            QLatin1Char(' ') +
            tr("A test needs at least %1 questions to be taken.").arg(exchange::QuestionsToTake);
    m_statusNote->confirm(note);
    m_take->setVisible(true);
    m_take->setEnabled(count >= exchange::QuestionsToTake);
    m_edit->setVisible(m_editingOffered);
    Q_EMIT testImported(path);
    return true;
}

} // namespace quorvin::importing
