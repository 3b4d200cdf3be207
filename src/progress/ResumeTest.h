#pragma once

#include "platform/RegionalForms.h"
#include "results/ResumableRun.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QListWidget;
class QPushButton;

namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::progress {

// The window "ResumeTest": the unfinished records ("Not Finished_" files) in the folders
// named "Results" under "c:\Test", newest first, each with its test, student, score so far,
// questions answered and date. "Resume" (the button, Enter or a double click on a record)
// hands the selected record's run on with resumeWanted() and closes the window; a record
// that cannot be taken up again is named in red in the status line and nothing happens. A run
// the program found cut off at its start (setInterrupted) comes first, marked "interrupted";
// resuming it emits interruptedResumeWanted() instead.
class ResumeTest : public QWidget
{
    Q_OBJECT

public:
    explicit ResumeTest(QWidget *parent = nullptr);

    // Reads the unfinished records anew.
    void readRecords();
    // The run found cut off at the start, listed first; none to list none. The list is read anew.
    void setInterrupted(const std::optional<results::ResumableRun> &run);
    // Resumes the selected record.
    void resumeSelected();

    // One listed record: its run (or refusal) and the record file's drive path.
    struct Listed
    {
        results::UnfinishedRecord record;
        QString file;
        bool interrupted = false; // the run cut off, not a record
    };
    const QList<Listed> &listed() const { return m_listed; }

Q_SIGNALS:
    // The run of an unfinished record to take up again; `recordFile` is its drive path
    // ("c:\Test\Tests\Results\Not Finished_...csv").
    void resumeWanted(const quorvin::results::ResumableRun &run, const QString &recordFile);
    // The run cut off, to take up again.
    void interruptedResumeWanted(const quorvin::results::ResumableRun &run);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString describe(const Listed &listed) const;

    platform::RegionalForms m_forms;
    QListWidget *m_records = nullptr;
    QPushButton *m_resume = nullptr;
    ui::StatusNote *m_statusNote = nullptr;
    QList<Listed> m_listed; // in the list's order
    std::optional<results::ResumableRun> m_interrupted;
    bool m_centred = false;
};

} // namespace quorvin::progress
