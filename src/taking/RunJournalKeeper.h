#pragma once

#include "results/ResultsWriter.h"
#include "results/RunJournal.h"
#include "results/RunJournalStore.h"

#include <QObject>

#include <optional>

namespace quorvin::platform {
class Timer;
}
namespace quorvin::ui {
class StatusNote;
}

namespace quorvin::taking {

class Asking;
class ResultsRecords;
struct RunState;

// Keeps the run journal (results/RunJournal.h) of the run on screen: writes it at START, after
// every confirmed pick and, while an exam's clock runs, every 30 seconds; journals the finished
// record before it is written; removes the journal once the finished record or "Save Test"'s
// record is written and when another test is loaded. Exit and everything that ends the program
// unasked leave it, for the next start to find.
class RunJournalKeeper : public QObject
{
    Q_OBJECT

public:
    // A run the program found cut off at its start.
    struct Interrupted
    {
        results::RunJournal journal;
        results::ResumableRun run;
    };

    RunJournalKeeper(RunState &state, ui::StatusNote &note, const results::RunJournalStore &store,
                     QObject *parent = nullptr);

    // Follows the run's steps.
    void watch(Asking &asking, ResultsRecords &records);

    // The start-up: a journal left by a run that was cut off is named in the status line and
    // offered by interrupted(); one cut off as its finished record was due has that record
    // written; one that cannot be read is named in red and moved aside.
    void checkAtStart();
    const std::optional<Interrupted> &interrupted() const { return m_interrupted; }
    // A run taken up again: when it is the interrupted one, its tests folder, test file, exam
    // settings and time left come back into the run state (before its first question is asked).
    void takeUp(const results::ResumableRun &run);
    // Another test is being loaded: the run on screen is given up with its journal.
    void dropJournal();

    // Writes the run as it stands now.
    void writeJournal();

    const results::RunJournalStore &store() const { return m_store; }
    platform::Timer &examTimer() const { return *m_examTimer; }

private:
    void onRunStarted();
    void onExamTimerTick();
    void onFinishedRecordDue(const results::ResultsRecord &record);
    void removeJournal();
    bool isRunGoingOn() const;
    results::RunJournal journalOfRun() const;
    void write(const results::RunJournal &journal);

    RunState &m_state;
    ui::StatusNote &m_note;
    results::RunJournalStore m_store;
    platform::Timer *m_examTimer = nullptr;
    std::optional<Interrupted> m_interrupted;
};

} // namespace quorvin::taking
