#pragma once

#include "results/RecordText.h"
#include "results/ResultsWriter.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Ui {
class QuorvinWindow;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::taking {

struct RunState;

// The results records of a run, written from the main window's form and the run state: the
// record of a finished test and "Save Test"'s record of the run so far. The records go to the
// "Results" folder of the run's tests folder (RunState::testsFolder, the folder the test was
// picked from).
class ResultsRecords : public QObject
{
    Q_OBJECT

public:
    ResultsRecords(Ui::QuorvinWindow &form, RunState &state, ui::StatusNote &note,
                   QObject *parent = nullptr);

    void WriteFinishedRecord();
    void WriteUnfinishedRecord(); // at any moment, run undisturbed
    // Whether the record written last was saved.
    bool lastRecordSaved() const { return m_lastSaved; }

    // The steps every results record takes before it is written.
    void BuildStampText();   // StampText from the clock, fit for a file name
    void CleanStudentName(); // drops the characters a file name may not hold from the name box
    QString PrepareResultsFolder(); // the folder made when missing

Q_SIGNALS:
    // The finished record is about to be appended to its results file.
    void finishedRecordDue(const quorvin::results::ResultsRecord &record);
    // The finished record was written.
    void finishedRecordWritten();
    // "Save Test"'s record was written.
    void unfinishedRecordWritten();

private:
    // The shared steps: the stamp, the cleaned name, the folder, the file name (after
    // `fileNamePrefix`), the rows of every position and one append.
    // Whether it was written.
    bool writeRecord(const QString &fileNamePrefix, const QString &firstField,
                     const std::function<results::RecordRow(int position)> &rowAt);

    Ui::QuorvinWindow &m_ui;
    RunState &m_state;
    ui::StatusNote &m_note;
    bool m_lastSaved = false;
};

} // namespace quorvin::taking
