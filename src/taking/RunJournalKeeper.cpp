#include "taking/RunJournalKeeper.h"

#include "platform/Services.h"
#include "platform/Timer.h"
#include "results/RecordCompletion.h"
#include "taking/Asking.h"
#include "taking/ExamClock.h"
#include "taking/RecordRows.h"
#include "taking/ResultsRecords.h"
#include "taking/RunState.h"
#include "ui/StatusNote.h"

namespace quorvin::taking {
namespace {

constexpr int ExamJournalInterval = 30000; // ms

QString stampNow()
{
    const auto &services = platform::services();
    return results::stampTextOf(services.regional->dateTime(services.clock->now()));
}

} // namespace

RunJournalKeeper::RunJournalKeeper(RunState &state, ui::StatusNote &note,
                                   const results::RunJournalStore &store, QObject *parent)
    : QObject(parent), m_state(state), m_note(note), m_store(store),
      m_examTimer(
          new platform::Timer(QStringLiteral("JournalTimer"), ExamJournalInterval, false, this))
{
    connect(m_examTimer, &platform::Timer::tick, this, &RunJournalKeeper::onExamTimerTick);
}

void RunJournalKeeper::watch(Asking &asking, ResultsRecords &records)
{
    // Each runs at its place in the run's steps, before the step goes on.
    connect(&asking, &Asking::runStarted, this, &RunJournalKeeper::onRunStarted,
            Qt::DirectConnection);
    connect(&asking, &Asking::pickConfirmed, this, &RunJournalKeeper::writeJournal,
            Qt::DirectConnection);
    connect(&records, &ResultsRecords::finishedRecordDue, this,
            &RunJournalKeeper::onFinishedRecordDue, Qt::DirectConnection);
    connect(&records, &ResultsRecords::finishedRecordWritten, this,
            &RunJournalKeeper::removeJournal, Qt::DirectConnection);
    connect(&records, &ResultsRecords::unfinishedRecordWritten, this,
            &RunJournalKeeper::removeJournal, Qt::DirectConnection);
}

void RunJournalKeeper::checkAtStart()
{
    if (!m_store.exists())
        return;
    QString problem;
    const std::optional<QByteArray> bytes = m_store.read(&problem);
    results::JournalReading reading;
    if (bytes) {
        const results::StampReader stamps(*platform::services().regional);
        reading = results::readJournal(*bytes, stamps);
        problem = reading.problem;
    }
    if (!reading.journal) {
        QString asideProblem;
        const QString aside = m_store.moveAside(&asideProblem);
        if (aside.isEmpty())
            m_note.report(tr("The run journal %1 cannot be read (%2) nor moved aside (%3).")
                              .arg(m_store.path(), problem, asideProblem));
        else
            m_note.report(tr("The run journal %1 cannot be read (%2); it was moved to %3.")
                              .arg(m_store.path(), problem, aside));
        return;
    }

    const results::RunJournal &journal = *reading.journal;
    if (journal.phase == results::RunJournal::Phase::Finishing) {
        // Cut off as its finished record was due: the record is written (when it is not there
        // yet), then the journal goes.
        QString error;
        if (!results::completeRecord(journal.recordFile, journal.recordText, &error)) {
            m_note.report(tr("The results of an interrupted test were not saved to %1 (%2).")
                              .arg(journal.recordFile, error));
            return;
        }
        removeJournal();
        m_note.confirm(tr("Results saved: %1").arg(journal.recordFile));
        return;
    }

    m_interrupted = Interrupted{journal, reading.run};
    const results::ResumableRun &run = reading.run;
    m_note.confirm(tr("A test was interrupted at question %1 of %2: %3, %4. File -> Resume Test "
                      "continues it.")
                       .arg(run.unanswered().value(0) + 1)
                       .arg(run.questions.size())
                       .arg(run.testName, run.student));
}

void RunJournalKeeper::takeUp(const results::ResumableRun &run)
{
    if (!m_interrupted || m_interrupted->run != run)
        return;
    const results::RunJournal &journal = m_interrupted->journal;
    m_state.testsFolder = journal.testsFolder;
    m_state.testlocationfile = journal.testFile;
    m_state.exam = journal.exam;
    m_state.secondsLeft = journal.secondsLeft;
}

void RunJournalKeeper::dropJournal()
{
    removeJournal();
}

void RunJournalKeeper::onRunStarted()
{
    // From here on the journal is this run's.
    m_interrupted.reset();
    writeJournal();
}

void RunJournalKeeper::onExamTimerTick()
{
    if (!isRunGoingOn() || !m_state.secondsLeftReadAt.isValid()) {
        m_examTimer->setEnabled(false); // the clock stands: the exam is over
        return;
    }
    writeJournal();
}

bool RunJournalKeeper::isRunGoingOn() const
{
    return !m_state.testFinished &&
           (m_state.phase == RunPhase::Asking || m_state.phase == RunPhase::Answered);
}

results::RunJournal RunJournalKeeper::journalOfRun() const
{
    results::RunJournal journal;
    journal.testFile = m_state.testlocationfile;
    journal.testsFolder = m_state.testsFolder;
    journal.exam = m_state.exam;
    journal.secondsLeft = m_state.secondsLeft;
    return journal;
}

void RunJournalKeeper::writeJournal()
{
    if (!isRunGoingOn())
        return;
    results::RunJournal journal = journalOfRun();
    journal.recordText = unfinishedRecordText(m_state, stampNow());
    write(journal);
    // An exam is journalled every 30 seconds too, from its first journal on.
    if (!m_examTimer->isEnabled())
        m_examTimer->setEnabled(hasTimeLimit(m_state));
}

void RunJournalKeeper::onFinishedRecordDue(const results::ResultsRecord &record)
{
    results::RunJournal journal = journalOfRun();
    journal.phase = results::RunJournal::Phase::Finishing;
    journal.recordFile = results::resultsPathOf(record);
    journal.stampText = record.stampText;
    journal.recordText = results::recordTextOf(record);
    write(journal);
}

void RunJournalKeeper::write(const results::RunJournal &journal)
{
    QString error;
    if (!m_store.write(results::journalBytes(journal), &error))
        m_note.report(tr("The run journal %1 was not written (%2).").arg(m_store.path(), error));
}

void RunJournalKeeper::removeJournal()
{
    m_examTimer->setEnabled(false);
    m_interrupted.reset();
    if (!m_store.remove())
        m_note.report(tr("The run journal %1 could not be removed.").arg(m_store.path()));
}

} // namespace quorvin::taking
