#include "combining/CombineStep.h"

#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"

#include <algorithm>

namespace quorvin::combining {

void WorkLists::clear()
{
    gathered = {};
    GatheredExams.clear();
}

testfiles::ExamSettings WorkLists::combinedExam() const
{
    return GatheredExams.isEmpty() || examSettingsDropped() ? testfiles::ExamSettings{}
                                                            : GatheredExams.first();
}

bool WorkLists::examSettingsDropped() const
{
    return std::any_of(
        GatheredExams.cbegin(), GatheredExams.cend(),
        [this](const testfiles::ExamSettings &exam) { return exam != GatheredExams.first(); });
}

SourceOutcome gatherTest(const QString &drivePath, WorkLists &lists, qsizetype &totalCount)
{
    const auto device = platform::services().files->openRead(drivePath);
    if (!device)
        return SourceOutcome::Unreadable;
    testfiles::TestFileContent read = testfiles::readTestFile(*device, {});
    // A file whose first record cannot be read whole has no header to go by.
    if (read.firstRecordCutShort)
        return SourceOutcome::NotATest;
    switch (read.outcome) {
    case testfiles::TestFileContent::Outcome::Complete:
        break;
    case testfiles::TestFileContent::Outcome::Partial:
        return SourceOutcome::Incomplete;
    case testfiles::TestFileContent::Outcome::NotATest:
    case testfiles::TestFileContent::Outcome::Unreadable:
        return SourceOutcome::NotATest;
    }
    lists.GatheredExams.append(read.test.exam);
    lists.gathered.questions.append(std::move(read.test.questions));
    totalCount = lists.gathered.questions.size();
    return SourceOutcome::Gathered;
}

bool writeCombinedTest(const QString &cleanedName, const WorkLists &lists, qsizetype totalCount,
                       QString *errorText)
{
    testfiles::TestContent combined;
    combined.name = cleanedName;
    combined.questions = lists.gathered.questions.first(totalCount);
    combined.exam = lists.combinedExam();
    // The texts as read: a quoted field may hold a line break, and keeps it.
    return testfiles::writeTestContent(testfiles::newTestPath(cleanedName), combined,
                                       testfiles::LineBreaks::AsTheyStand, errorText);
}

} // namespace quorvin::combining
