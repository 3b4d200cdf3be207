#include "taking/TestReading.h"

#include "platform/FolderTree.h"
#include "testfiles/TestFileReading.h"

#include <QCoreApplication>

#include <array>

namespace quorvin::taking {
namespace {

std::array<RunColumn *, 4> questionColumns(RunState &state)
{
    return {&state.Data1, &state.Data2, &state.Data3, &state.Data4};
}

} // namespace

QString resultsLocationFor(const QString &folder)
{
    // Up to and with the last backslash; none at all leaves nothing of the folder.
    const qsizetype position = folder.lastIndexOf(QLatin1Char('\\')) + 1;
    return folder.left(position) + platform::FolderTree::resultsFolderName() + QLatin1Char('\\');
}

void takeTest(RunState &state, const testfiles::TestContent &test)
{
    for (RunColumn *column : questionColumns(state))
        column->clear();
    state.GivenWrong.clear();
    state.ClosedChoices.clear();
    const qsizetype count = test.questions.size();
    bool anyWrong = false;
    bool anyClosed = false;
    for (qsizetype slot = 0; slot < count; ++slot) {
        const testfiles::TestQuestion &question = test.questions.at(slot);
        state.Data1.set(slot, QString::number(slot + 1));
        state.Data2.set(slot, question.stationary);
        state.Data3.set(slot, question.fluid);
        state.Data4.set(slot, question.answer);
        state.GivenWrong.append(question.wrongAnswers);
        state.ClosedChoices.append(question.closedChoices);
        anyWrong = anyWrong || !question.wrongAnswers.isEmpty();
        anyClosed = anyClosed || question.closedChoices;
    }
    // The slot after the last question stays empty, as the end record leaves it.
    for (RunColumn *column : questionColumns(state))
        column->set(count, QString());
    if (!anyWrong)
        state.GivenWrong.clear();
    if (!anyClosed)
        state.ClosedChoices.clear();
    state.FirstIndex = 0;
    state.LastIndex = int(count) - 1;
}

TestRead readTest(RunState &state, QIODevice &device)
{
    testfiles::ReadOptions options;
    options.questionsKept = MostQuestionsTaken;
    testfiles::TestFileContent content = testfiles::readTestFile(device, options);
    TestRead read;
    switch (content.outcome) {
    case testfiles::TestFileContent::Outcome::Complete:
        break;
    case testfiles::TestFileContent::Outcome::NotATest:
    case testfiles::TestFileContent::Outcome::Unreadable:
        if (!content.firstRecordCutShort)
            return read;
        [[fallthrough]];
    case testfiles::TestFileContent::Outcome::Partial:
        for (RunColumn *column : questionColumns(state))
            column->clear();
        read.outcome = TestRead::Outcome::Incomplete;
        return read;
    }
    read.outcome = TestRead::Outcome::Read;
    read.testName = content.test.name;
    read.leftOut = std::move(content.leftOut);
    read.exam = content.test.exam;
    read.fileQuestions = content.fileQuestions;
    takeTest(state, content.test);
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
