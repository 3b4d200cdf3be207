// The steps every results record takes before it is written: the date-time text, the
// student's name, the results folder. They are procedures of the main window.

#include "results/RecordSteps.h"

#include "app/QuorvinWindow.h"
#include "platform/Services.h"
#include "results/PickerFolder.h"
#include "results/RecordText.h"
#include "taking/Score.h"
#include "ui/FailureNote.h"
#include "ui_QuorvinWindow.h"

#include <QCoreApplication>

namespace quorvin::app {

void QuorvinWindow::BuildStampText()
{
    const auto &services = platform::services();
    m_state.StampText = results::stampTextOf(services.regional->dateTime(services.clock->now()));
}

void QuorvinWindow::CleanStudentName()
{
    // Putting back the same text is no change; a changed name runs the name box's reaction.
    m_ui->Text1->setText(results::cleanedStudentName(m_ui->Text1->text()));
}

QString QuorvinWindow::PrepareResultsFolder()
{
    const QString folder = results::resultsFolderOf(results::pickerFolder());
    // The hidden folder list is the probe; a folder it cannot show is made (one level).
    // When that fails too, writing the record fails and says so.
    if (!m_ui->Dir1->setPath(folder))
        platform::services().files->createFolder(folder);
    return folder;
}

} // namespace quorvin::app

namespace quorvin::results {

bool appendRecord(ui::FailureNote &note, const QString &resultsPath, const QString &record)
{
    QString error;
    if (platform::appendTextFile(*platform::services().files, resultsPath, record, &error))
        return true;
    note.report(QCoreApplication::translate("quorvin::results", "The results were not saved to "
                                                                "%1 (%2).")
                    .arg(resultsPath, error));
    return false;
}

void writeRecord(app::QuorvinWindow &window, const QString &fileNamePrefix,
                 const QString &firstField, const std::function<RecordRow(int)> &rowAt)
{
    window.BuildStampText();
    window.CleanStudentName();
    const QString folder = window.PrepareResultsFolder();

    app::RunState &state = window.state();
    const QString testName = window.form().Label5->text();
    const QString studentName = window.form().Text1->text();
    const QString score = taking::scorePercentText(state.ScorePercent);
    state.ResultsPath =
        folder + fileNamePrefix + resultsFileName(testName, studentName, score, state.StampText);

    QList<RecordRow> rows;
    for (int p = state.FirstIndex; p <= state.LastIndex; ++p)
        rows << rowAt(p);
    const QString record =
        recordText(firstLine(firstField, score, studentName, state.StampText, testName), rows);
    appendRecord(*window.failureNote(), state.ResultsPath, record);
}

} // namespace quorvin::results
