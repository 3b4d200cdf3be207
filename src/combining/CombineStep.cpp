#include "combining/CombineStep.h"

#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriter.h"
#include "testfiles/TestName.h"

#include <algorithm>

namespace quorvin::combining {

using testfiles::Record;
using testfiles::RecordReader;

namespace {

// Sets text to value's decimal digits, reusing its storage: a combined test numbers many
// thousand questions, and the general number formatting is far slower than this.
void setDecimal(QString &text, qsizetype value)
{
    char digits[24];
    char *const end = digits + sizeof digits;
    char *begin = end;
    do {
        *--begin = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    text.resize(end - begin);
    std::copy(begin, end, text.data());
}

// Keeps what the lines after the end line of the test just gathered say of its questions (given
// wrong answers, closed choices), whose first question went to slot firstSlot; returns its
// exam settings.
testfiles::ExamSettings gatherLinesAfterEnd(QIODevice &device, qsizetype firstSlot,
                                            qsizetype questionRows, WorkLists &lists)
{
    if (!device.seek(0))
        return {};
    const testfiles::TestFileContent content = testfiles::readTestContent(device, false);
    // The same records as gathered: the two reads follow the same rules.
    if (content.outcome != testfiles::TestFileContent::Outcome::Complete ||
        content.test.questions.size() != questionRows)
        return {};
    for (qsizetype i = 0; i < questionRows; ++i) {
        const testfiles::TestQuestion &question = content.test.questions.at(i);
        if (!question.wrongAnswers.isEmpty())
            lists.NewWrong.insert(firstSlot + i, question.wrongAnswers);
        if (question.closedChoices)
            lists.NewClosed.insert(firstSlot + i);
    }
    return content.test.exam;
}

} // namespace

void WorkLists::clear()
{
    for (platform::RunColumn *list :
         {&Data1, &Data2, &Data3, &Data4, &NewData1, &NewData2, &NewData3, &NewData4})
        list->clear();
    NewWrong.clear();
    NewClosed.clear();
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
    RecordReader reader(device.get());
    Record record;
    if (reader.next(record) != RecordReader::Status::Ok || !record.isHeader())
        return SourceOutcome::NotATest;

    qsizetype k = 0;
    while (!record.holdsEot()) {
        if (reader.next(record) != RecordReader::Status::Ok)
            return SourceOutcome::Incomplete;
        lists.Data1.set(k, record[0]);
        lists.Data2.set(k, record[1]);
        lists.Data3.set(k, record[2]);
        lists.Data4.set(k, record[3]);
        ++k;
    }
    // The row stored last is the end row; none at all was stored when the header held "EOT".
    const qsizetype questionRows = k > 0 ? k - 1 : 0;
    // Only a test with lines after its end line is read again, for them.
    testfiles::ExamSettings exam;
    if (!reader.restIsBlank())
        exam = gatherLinesAfterEnd(*device, totalCount, questionRows, lists);
    lists.GatheredExams.append(exam);
    for (qsizetype slot = 0; slot < questionRows; ++slot) {
        lists.NewData1.set(totalCount, lists.Data1.at(slot));
        lists.NewData2.set(totalCount, lists.Data2.at(slot));
        lists.NewData3.set(totalCount, lists.Data3.at(slot));
        lists.NewData4.set(totalCount, lists.Data4.at(slot));
        ++totalCount;
    }
    return SourceOutcome::Gathered;
}

void numberedQuestion(const WorkLists &lists, qsizetype slot, Record &question)
{
    using testfiles::TestFileWriter::textAsWritten;
    setDecimal(question[0], slot + 1);
    question[1] = textAsWritten(lists.NewData2.at(slot));
    question[2] = textAsWritten(lists.NewData3.at(slot));
    question[3] = textAsWritten(lists.NewData4.at(slot));
}

bool writeCombinedTest(const QString &cleanedName, const WorkLists &lists, qsizetype totalCount,
                       QString *errorText)
{
    const testfiles::ExamSettings exam = lists.combinedExam();
    if (!lists.NewWrong.isEmpty() || !exam.isEmpty()) {
        // The question lines exactly as without the lines after the end line, then those.
        QList<Record> questions(totalCount);
        for (qsizetype slot = 0; slot < totalCount; ++slot)
            numberedQuestion(lists, slot, questions[slot]);
        QString text = testfiles::TestFileWriter::testText(cleanedName, questions);
        for (qsizetype slot = 0; slot < totalCount; ++slot) {
            const auto wrong = lists.NewWrong.constFind(slot);
            if (wrong != lists.NewWrong.cend())
                text += testfiles::wrongAnswerLine(slot + 1, *wrong);
        }
        for (qsizetype slot = 0; slot < totalCount; ++slot) {
            if (lists.NewClosed.contains(slot))
                text += testfiles::closedChoicesLine(slot + 1);
        }
        text += testfiles::examSettingLines(exam, totalCount);
        return platform::writeNewTextFile(*platform::services().files,
                                          testfiles::newTestPath(cleanedName), text, errorText);
    }
    return testfiles::TestFileWriter::writeTest(
        testfiles::newTestPath(cleanedName), cleanedName, totalCount,
        [&lists](qsizetype slot, Record &question) { numberedQuestion(lists, slot, question); },
        errorText);
}

} // namespace quorvin::combining
