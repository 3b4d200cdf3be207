#include "taking/TestReading.h"
#include "testfiles/TestFileReading.h"

#include "platform/FolderTree.h"
#include "testfiles/RecordReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvin::taking {
namespace {

using testfiles::Record;
using testfiles::RecordReader;

void storeRecord(RunState &state, int slot, const Record &record)
{
    state.Data1.set(slot, record[0]);
    state.Data2.set(slot, record[1]);
    state.Data3.set(slot, record[2]);
    state.Data4.set(slot, record[3]);
}

void clearData(RunState &state)
{
    state.Data1.clear();
    state.Data2.clear();
    state.Data3.clear();
    state.Data4.clear();
}

} // namespace

QString resultsLocationFor(const QString &folder)
{
    // Up to and with the last backslash; none at all leaves nothing of the folder.
    const qsizetype position = folder.lastIndexOf(QLatin1Char('\\')) + 1;
    return folder.left(position) + platform::FolderTree::resultsFolderName() + QLatin1Char('\\');
}

TestRead readTest(RunState &state, QIODevice &device)
{
    RecordReader reader(&device);
    Record record;
    switch (reader.next(record)) {
    case RecordReader::Status::Ok:
        break;
    case RecordReader::Status::EndOfData:
        return {TestRead::Outcome::NotATest, {}, false};
    case RecordReader::Status::Incomplete:
        return {TestRead::Outcome::Incomplete, {}, false};
    }
    if (!record.isHeader())
        return {TestRead::Outcome::NotATest, {}, false};

    TestRead read{TestRead::Outcome::Read, record[1], false};
    // The header takes part in the end test; the end record is stored like a question and
    // emptied again below.
    int slot = 0;
    while (!record.holdsEot()) {
        if (reader.next(record) != RecordReader::Status::Ok) {
            clearData(state);
            return {TestRead::Outcome::Incomplete, {}, false};
        }
        storeRecord(state, slot, record);
        slot = std::min(slot + 1, LastDataSlot);
    }
    slot -= 1;
    if (slot >= 0)
        storeRecord(state, slot, Record{});
    state.LastIndex = slot - 1;
    state.FirstIndex = 0;
    read.linesAfterEnd = !reader.restIsBlank();
    return read;
}

GivenWrongRead readGivenWrongAnswers(QIODevice &device, int questionCount)
{
    GivenWrongRead read;
    if (questionCount <= 0 || !device.seek(0))
        return read;
    const testfiles::TestFileContent content = testfiles::readTestContent(device, false);
    // Both reads follow the same record rules; a file changed in between gives nothing.
    if (content.outcome != testfiles::TestFileContent::Outcome::Complete ||
        content.test.questions.size() < questionCount)
        return read;
    read.leftOut = content.leftOut;
    read.exam = content.test.exam;
    read.fileQuestions = content.test.questions.size();
    bool any = false;
    bool anyClosed = false;
    read.bySlot.reserve(questionCount);
    for (int slot = 0; slot < questionCount; ++slot) {
        const testfiles::TestQuestion &question = content.test.questions.at(slot);
        read.bySlot.append(question.wrongAnswers);
        read.closedBySlot.append(question.closedChoices);
        any = any || !question.wrongAnswers.isEmpty();
        anyClosed = anyClosed || question.closedChoices;
    }
    if (!any)
        read.bySlot.clear();
    if (!anyClosed)
        read.closedBySlot.clear();
    return read;
}

LoadedExam loadedExam(const testfiles::ExamSettings &read, int keptQuestions,
                      qsizetype fileQuestions)
{
    LoadedExam exam{read, {}, false};
    if (read.questionsDrawn > keptQuestions) {
        exam.settings.questionsDrawn = 0;
        exam.drawLeftOut = true;
    }
    exam.note = testfiles::describeExam(exam.settings, keptQuestions);
    if (!exam.note.isEmpty())
        exam.note += QLatin1Char('.');
    if (read.questionsDrawn > 0 && fileQuestions > keptQuestions) {
        const QString sentence =
            exam.drawLeftOut
                ? QCoreApplication::translate(
                      "LoadTest",
                      "The draw of %1 questions is left out: only the first %2 of the file's %3 "
                      "questions are taken.")
                      .arg(read.questionsDrawn)
                      .arg(keptQuestions)
                      .arg(fileQuestions)
                : QCoreApplication::translate(
                      "LoadTest", "Only the first %1 of the file's %2 questions are taken.")
                      .arg(keptQuestions)
                      .arg(fileQuestions);
        exam.note += (exam.note.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
    }
    return exam;
}

} // namespace quorvin::taking
