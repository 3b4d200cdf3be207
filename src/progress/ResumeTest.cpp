#include "progress/ResumeTest.h"

#include "platform/Drives.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "results/AttemptSummary.h"
#include "results/RecordFiles.h"
#include "ui/AccessibleNames.h"
#include "ui/EnterKey.h"
#include "ui/EscapeKey.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvin::progress {
namespace {

const QString TestFolder = platform::FolderTree::rootFolder();
const QString UnfinishedPrefix = QStringLiteral("Not Finished_");

} // namespace

ResumeTest::ResumeTest(QWidget *parent) : QWidget(parent), m_forms(*platform::services().regional)
{
    setObjectName(QStringLiteral("ResumeTest"));
    new ui::EnterKey(this); // Enter presses the focused button, as Space does
    setWindowTitle(tr("Resume Test"));
    setAccessibleName(tr("Resume Test"));
    setWindowFlag(Qt::Window);

    auto *label = new QLabel(tr("&Unfinished tests, newest first:"));
    label->setObjectName(QStringLiteral("UnfinishedRecordsLabel"));
    m_records = new QListWidget;
    m_records->setObjectName(QStringLiteral("UnfinishedRecords"));
    m_records->setAccessibleName(tr("Unfinished tests list"));
    m_records->setSelectionMode(QAbstractItemView::SingleSelection);
    m_records->installEventFilter(this);
    label->setBuddy(m_records);
    m_resume = new QPushButton(tr("&Resume"));
    m_resume->setObjectName(QStringLiteral("ResumeSelected"));
    m_resume->setAccessibleName(tr("Resume the selected test"));
    m_resume->setAutoDefault(true); // Enter on the focused button presses it
    m_statusNote = new ui::StatusNote;
    m_statusNote->setObjectName(QStringLiteral("StatusNote"));
    m_statusNote->setProperty(ui::LabelRoleProperty, tr("Status")); // read with its note

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_resume);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_records, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_statusNote);

    connect(m_resume, &QPushButton::clicked, this, &ResumeTest::resumeSelected);
    connect(m_records, &QListWidget::itemDoubleClicked, this, &ResumeTest::resumeSelected);
    new ui::EscapeKey(this, [this] { close(); });
    resize(640, 400);
    readRecords();
}

void ResumeTest::readRecords()
{
    m_listed.clear();
    m_records->clear();
    const results::StampReader stamps(m_forms);
    const QList<results::RecordFile> files =
        results::findRecordFiles({{platform::Drives::toHost(TestFolder), TestFolder, true}});
    QStringList notOpened;
    for (const results::RecordFile &file : files) {
        if (!QFileInfo(file.hostPath).fileName().startsWith(UnfinishedPrefix))
            continue;
        QFile device(file.hostPath);
        if (!device.open(QIODevice::ReadOnly)) {
            notOpened << file.shownPath;
            continue;
        }
        for (const results::UnfinishedRecord &record :
             results::readUnfinishedRecords(&device, stamps))
            m_listed.append({record, file.shownPath});
    }
    // Newest first; records without a readable date last. The run cut off comes before them.
    std::stable_sort(m_listed.begin(), m_listed.end(), [](const Listed &a, const Listed &b) {
        return a.record.run.stamp > b.record.run.stamp;
    });
    if (m_interrupted) {
        results::UnfinishedRecord record;
        record.run = *m_interrupted;
        m_listed.prepend({record, tr("interrupted"), true});
    }
    for (const Listed &listed : m_listed) {
        auto *item = new QListWidgetItem(describe(listed), m_records);
        item->setToolTip(listed.file);
    }
    if (!m_listed.isEmpty())
        m_records->setCurrentRow(0);
    m_resume->setEnabled(!m_listed.isEmpty());

    if (!notOpened.isEmpty())
        m_statusNote->report(tr("Could not open %1.").arg(notOpened.join(QStringLiteral("; "))));
    else if (m_listed.isEmpty())
        m_statusNote->confirm(tr("No unfinished tests were found under %1.").arg(TestFolder));
    else
        m_statusNote->confirm(tr("%n unfinished test(s) found.", nullptr, int(m_listed.size())));
}

void ResumeTest::setInterrupted(const std::optional<results::ResumableRun> &run)
{
    m_interrupted = run;
    readRecords();
}

QString ResumeTest::describe(const Listed &listed) const
{
    const results::ResumableRun &run = listed.record.run;
    const QString test = run.testName.isEmpty() ? tr("(no test name)") : run.testName;
    const QString student = run.student.isEmpty() ? tr("(no name)") : run.student;
    const QString score =
        run.scoreText.isEmpty() ? tr("no score yet") : run.scoreText + QStringLiteral(" %");
    const QString when = run.stamp.isValid()
                             ? m_forms.shortDate(run.stamp.date()) + QLatin1Char(' ') +
                                   m_forms.timeWithoutSeconds(run.stamp.time())
                             : run.stampText;
    QString text;
    if (listed.record.canResume() || !run.questions.isEmpty())
        text = tr("%1 - %2 - %3 - %4 answered - %5")
                   .arg(test, student, score,
                        results::answeredText(run.answered(), int(run.questions.size())), when);
    else
        text = tr("%1 - %2 - %3 - %4").arg(test, student, score, when);
    if (!listed.record.canResume())
        text += QLatin1String(" - ") +
                tr("cannot be resumed: %1").arg(results::refusalText(listed.record));
    if (listed.interrupted)
        text = tr("interrupted") + QLatin1String(" - ") + text;
    return text;
}

void ResumeTest::resumeSelected()
{
    const int row = m_records->currentRow();
    if (row < 0 || row >= m_listed.size()) {
        m_statusNote->report(tr("Select an unfinished test to resume."));
        return;
    }
    const Listed &listed = m_listed.at(row);
    if (!listed.record.canResume()) {
        m_statusNote->report(
            tr("%1 cannot be resumed: %2.").arg(listed.file, results::refusalText(listed.record)));
        return;
    }
    // Copies: the receiver may close this window, and with it the list.
    const results::ResumableRun run = listed.record.run;
    const QString file = listed.file;
    if (listed.interrupted)
        Q_EMIT interruptedResumeWanted(run);
    else
        Q_EMIT resumeWanted(run, file);
    close();
}

bool ResumeTest::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the list resumes the record it is on.
    if (watched == m_records && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            resumeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResumeTest::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::centreOnFirstShow(this, m_centred);
}

} // namespace quorvin::progress
