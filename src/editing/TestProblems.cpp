/*
 * Checks a test while it is edited and puts what it finds into words. findProblems walks the
 * questions once and returns plain records holding a kind, a row, a column and sometimes a second
 * number; describeProblem turns one record into a translated sentence. Rows and columns are
 * counted from 0 in the records and only the sentences count questions from 1. Neither function
 * changes the test or keeps anything between calls.
 */
#include "editing/TestProblems.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace quorvin::editing {
namespace {

bool holdsDoubleQuote(const QString &text)
{
    return text.contains(QLatin1Char('"'));
}

} // namespace

// The order of the result is fixed: a double quote in the test's name comes first, then the
// problems of each row from the top, then the count of questions and the exam's draw. One question
// can yield several records.
QList<TestProblem> findProblems(const testfiles::TestContent &test)
{
    using Kind = TestProblem::Kind;
    QList<TestProblem> problems;
    // Maps the two question texts to the first row that had them. Later rows are not inserted, so
    // if rows 0, 2 and 5 are alike, both 2 and 5 point to row 0. Texts are compared exactly,
    // letter case included, and two questions with both parts empty count as the same.
    QHash<QPair<QString, QString>, qsizetype> firstWithTexts;
    if (holdsDoubleQuote(test.name))
        problems.append({Kind::DoubleQuote, -1, -1, -1});
    for (qsizetype row = 0; row < test.questions.size(); ++row) {
        const testfiles::TestQuestion &question = test.questions.at(row);
        if (question.answer.isEmpty())
            problems.append({Kind::EmptyAnswer, row, AnswerColumn, -1});
        const auto key = qMakePair(question.stationary, question.fluid);
        const auto earlier = firstWithTexts.constFind(key);
        if (earlier != firstWithTexts.cend())
            problems.append({Kind::SameQuestion, row, FluidColumn, *earlier});
        else
            firstWithTexts.insert(key, row);
        const QString *texts[] = {&question.stationary, &question.fluid, &question.answer};
        // StationaryColumn + i is right only while stationary, fluid and answer are neighbouring
        // columns in the order of this array.
        for (int i = 0; i < 3; ++i) {
            if (holdsDoubleQuote(*texts[i]))
                problems.append({Kind::DoubleQuote, row, StationaryColumn + i, -1});
        }
        // Empty cells do not count as wrong answers, so a list of nothing but empty texts is
        // reported just like an empty list.
        if (question.closedChoices &&
            std::none_of(question.wrongAnswers.cbegin(), question.wrongAnswers.cend(),
                         [](const QString &wrong) { return !wrong.isEmpty(); }))
            problems.append({Kind::ClosedWithoutWrong, row, NumberColumn, -1});
        QSet<QString> seen;
        for (qsizetype k = 0; k < question.wrongAnswers.size(); ++k) {
            const QString &wrong = question.wrongAnswers.at(k);
            // The column comes from k, which also counts the empty cells skipped below: for "",
            // "x", "x" the repeat is at k = 2, column 6.
            const int column = FirstWrongColumn + int(k);
            if (wrong.isEmpty())
                continue;
            // Equality with the answer is tested first, so a wrong answer that equals it twice
            // gives two WrongIsAnswer records and no RepeatedWrong.
            if (wrong == question.answer)
                problems.append({Kind::WrongIsAnswer, row, column, -1});
            else if (seen.contains(wrong))
                problems.append({Kind::RepeatedWrong, row, column, -1});
            seen.insert(wrong);
            if (holdsDoubleQuote(wrong))
                problems.append({Kind::DoubleQuote, row, column, -1});
        }
    }
    if (test.questions.size() < QuestionsToTake)
        problems.append({Kind::TooFewQuestions, -1, -1, -1});
    // A draw of 0 is not checked. Any other refused number travels in the record's last field,
    // where describeProblem reads it.
    if (test.exam.questionsDrawn != 0 &&
        !testfiles::isDraw(test.exam.questionsDrawn, test.questions.size()))
        problems.append({Kind::DrawNotPossible, -1, -1, test.exam.questionsDrawn});
    return problems;
}

QString describeProblem(const TestProblem &problem)
{
    using Kind = TestProblem::Kind;
    // For a record of the whole test the row is -1 and this gives "0"; the sentences for those
    // cases do not use it.
    const QString question = QString::number(problem.row + 1);
    switch (problem.kind) {
    case Kind::EmptyAnswer:
        return QCoreApplication::translate("TestProblems", "Question %1 has no answer.")
            .arg(question);
    case Kind::SameQuestion:
        return QCoreApplication::translate("TestProblems",
                                           "Question %1 is the same as question %2.")
            .arg(question)
            .arg(problem.other + 1);
    case Kind::WrongIsAnswer:
        return QCoreApplication::translate("TestProblems",
                                           "A wrong answer of question %1 is its answer.")
            .arg(question);
    case Kind::RepeatedWrong:
        return QCoreApplication::translate("TestProblems",
                                           "A wrong answer of question %1 stands twice.")
            .arg(question);
    case Kind::DoubleQuote:
        return problem.row < 0 ? QCoreApplication::translate(
                                     "TestProblems",
                                     "The test name holds a double quote; it is saved as a single "
                                     "quote.")
                               : QCoreApplication::translate(
                                     "TestProblems",
                                     "Question %1 holds a double quote; it is saved as a single "
                                     "quote.")
                                     .arg(question);
    case Kind::TooFewQuestions:
        return QCoreApplication::translate("TestProblems",
                                           "A test needs at least %1 questions to be taken.")
            .arg(QuestionsToTake);
    case Kind::ClosedWithoutWrong:
        return QCoreApplication::translate(
                   "TestProblems",
                   "Question %1 is to offer only its answer and wrong answers, but it "
                   "has no wrong answer; it is saved with open choices.")
            .arg(question);
    case Kind::DrawNotPossible:
        return QCoreApplication::translate(
                   "TestProblems",
                   "The exam draws %1 questions; it can draw from %2 up to the test's "
                   "questions. It is saved without the draw.")
            .arg(problem.other)
            .arg(testfiles::MinQuestionsDrawn);
    }
    // Reached only by a kind that is none of the enumerators, as each of them returns above.
    return {};
}

} // namespace quorvin::editing
