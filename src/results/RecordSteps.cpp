// The steps every results record takes before it is written: the date-time text, the
// student's name, the results folder. They are procedures of the main window.

#include "results/RecordSteps.h"

#include "app/QuorvinWindow.h"
#include "platform/Services.h"
#include "results/PickerFolder.h"
#include "results/RecordText.h"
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

} // namespace quorvin::results
