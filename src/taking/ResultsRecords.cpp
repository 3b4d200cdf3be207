#include "taking/ResultsRecords.h"

#include "platform/Services.h"
#include "taking/RecordRows.h"
#include "taking/RunState.h"
#include "taking/Score.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::taking {

ResultsRecords::ResultsRecords(Ui::QuorvinWindow &form, RunState &state, ui::StatusNote &note,
                               QObject *parent)
    : QObject(parent), m_ui(form), m_state(state), m_note(note)
{}

void ResultsRecords::WriteFinishedRecord()
{
    if (writeRecord(QString(), QStringLiteral("BOR"),
                    [this](int position) { return finishedRow(m_state, position); }))
        Q_EMIT finishedRecordWritten();
}

void ResultsRecords::WriteUnfinishedRecord()
{
    // The first field is the number of questions; rows show each position's own test row.
    const bool inOrder = m_state.order == QuestionOrder::InOrder;
    if (writeRecord(
            QStringLiteral("Not Finished_"),
            m_state.shownTotal > 0 ? QString::number(m_state.shownTotal) : QString(),
            [this, inOrder](int position) { return unfinishedRow(m_state, position, inOrder); }))
        Q_EMIT unfinishedRecordWritten();
}

void ResultsRecords::BuildStampText()
{
    const auto &services = platform::services();
    m_state.StampText = results::stampTextOf(services.regional->dateTime(services.clock->now()));
}

void ResultsRecords::CleanStudentName()
{
    // Putting back the same text is no change; a changed name runs the name box's reaction.
    m_state.studentName = results::cleanedStudentName(m_state.studentName);
    m_ui.Text1->setText(m_state.studentName);
}

QString ResultsRecords::PrepareResultsFolder()
{
    const QString folder = results::resultsFolderOf(m_state.testsFolder);
    // A folder that is not there is made (one level). When that fails too, writing the
    // record fails and says so.
    auto &files = *platform::services().files;
    if (!files.folderExists(folder))
        files.createFolder(folder);
    return folder;
}

bool ResultsRecords::writeRecord(const QString &fileNamePrefix, const QString &firstField,
                                 const std::function<results::RecordRow(int)> &rowAt)
{
    BuildStampText();
    CleanStudentName();
    results::ResultsRecord record;
    record.folder = PrepareResultsFolder();
    record.fileNamePrefix = fileNamePrefix;
    record.firstField = firstField;
    record.testName = m_state.testName;
    record.studentName = m_state.studentName;
    record.scoreText = scorePercentText(m_state.ScorePercent);
    record.stampText = m_state.StampText;
    m_state.ResultsPath = results::resultsPathOf(record);
    for (int p = m_state.FirstIndex; p <= m_state.LastIndex; ++p)
        record.rows << rowAt(p);

    if (record.firstField == QLatin1String("BOR"))
        Q_EMIT finishedRecordDue(record);
    QString error;
    m_lastSaved = results::appendResultsRecord(record, &error);
    if (!m_lastSaved) {
        m_note.report(QCoreApplication::translate("quorvin::results",
                                                  "The results were not saved to %1 (%2).")
                          .arg(m_state.ResultsPath, error));
        return false;
    }
    m_note.confirm(QCoreApplication::translate("quorvin::results", "Results saved: %1")
                       .arg(m_state.ResultsPath));
    return true;
}

} // namespace quorvin::taking
