#pragma once

#include "results/ResumableRun.h"
#include "testfiles/ExamSettings.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvin::results {

// The journal of the run on screen: what the program keeps of a run while it is being taken,
// so that a run cut off by a crash, a kill or a power cut can be taken up again, and a finished
// record that was due when it happened is still written.
//
// While the run goes on ("running") the journal holds the run as an unfinished record does;
// just before the finished record is written ("finishing") it holds that record and the file
// it goes to. As bytes: a first line naming the format and its version, key=value lines, an
// empty line, then the record text as it is written to a results file. Every line but the
// record's ends with LF; a value's "%", CR and LF are written "%25", "%0D" and "%0A".
struct RunJournal
{
    enum class Phase
    {
        Running,   // the record is the run so far, an unfinished record
        Finishing, // the record is the finished record about to go to recordFile
    };

    QString testFile;    // the test file's drive path, as it was loaded
    QString testsFolder; // the folder whose "Results" folder the run's records go to
    testfiles::ExamSettings exam;
    int secondsLeft = 0; // with a time limit: the seconds left when the journal was written
    Phase phase = Phase::Running;
    QString recordFile; // finishing: the results file's drive path
    QString stampText;  // finishing: the stamp of the record
    QString recordText; // the record, CR LF line ends, "EOR" last

    bool operator==(const RunJournal &other) const = default;
};

// The first line of every journal.
inline constexpr char RunJournalFormat[] = "Quorvin run journal 1";

QByteArray journalBytes(const RunJournal &journal);

// A journal read back: the journal and, while running, the run its record holds; or why the
// bytes are no journal that can be used.
struct JournalReading
{
    std::optional<RunJournal> journal;
    ResumableRun run; // while running: the run to take up again
    QString problem;  // empty when read
};

JournalReading readJournal(const QByteArray &bytes, const StampReader &stamps);

} // namespace quorvin::results
