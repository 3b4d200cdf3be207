#pragma once

#include "platform/RunColumn.h"
#include "testfiles/ExamSettings.h"
#include "testfiles/Record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorvin::combining {

// The combine window's work lists. Data1 to Data4 hold the rows of the test being read (slot 0
// is the row after its header, the end row included); they are not emptied between tests, so
// only the slots of the test just read count. NewData1 to NewData4 hold every gathered
// question with its four fields as read, slots 0 to TotalCount - 1.
struct WorkLists
{
    platform::RunColumn Data1, Data2, Data3, Data4;
    platform::RunColumn NewData1, NewData2, NewData3, NewData4;
    // The teacher's given wrong answers of the gathered questions that have any, by slot of
    // NewData1 to NewData4.
    QHash<qsizetype, QStringList> NewWrong;
    // The gathered questions whose choices are closed to their given wrong answers, by slot.
    QSet<qsizetype> NewClosed;
    // The exam settings of the tests gathered, in the order gathered.
    QList<testfiles::ExamSettings> GatheredExams;

    // The combined test's exam settings: those of the first test gathered when every test
    // gathered has the same ones, else none.
    testfiles::ExamSettings combinedExam() const;
    // Whether tests gathered have different exam settings, so the combined test has none.
    bool examSettingsDropped() const;

    void clear();
};

// What became of one listed test when it was read for a combine.
enum class SourceOutcome
{
    Gathered,   // a test: its question rows (perhaps none) were gathered
    Unreadable, // the file could not be opened
    NotATest,   // its first record is not a header beginning with "BOT"
    Incomplete, // it ends before a record holding "EOT": nothing of it was gathered
};

// Reads the test at drivePath, streaming: its header, then record after record into Data1 to
// Data4 up to the first record holding "EOT" in any field. A complete test's question rows
// are then appended to NewData1 to NewData4 from slot totalCount on, advancing totalCount, and
// the given wrong answers of its wrong-answer lines kept in NewWrong at the same slots, its
// closed choices in NewClosed, its exam settings (perhaps none) in GatheredExams. The test's lines
// of other kinds are not carried over.
// Any other outcome leaves NewData1 to NewData4 and totalCount as they were.
SourceOutcome gatherTest(const QString &drivePath, WorkLists &lists, qsizetype &totalCount);

// The gathered question at slot as the new test's row: numbered afresh ("1" for slot 0), the
// other three fields as read. A field cannot hold a double quote inside its quotes, so a
// double quote (possible only in an unquoted field of a hand-made file) becomes a single
// quote, as the test creator does when it writes. Reuses question's storage.
void numberedQuestion(const WorkLists &lists, qsizetype slot, testfiles::Record &question);

// Writes the gathered questions as the test cleanedName in the new-tests folder through the
// test file writer (an existing file of that name is replaced only once the new one is
// complete), then a wrong-answer line for each gathered question with given wrong answers and
// a closed-choices line for each with closed choices, numbered by its place in the new test, and
// the settings lines of combinedExam(). On failure, errorText says why.
bool writeCombinedTest(const QString &cleanedName, const WorkLists &lists, qsizetype totalCount,
                       QString *errorText = nullptr);

} // namespace quorvin::combining
