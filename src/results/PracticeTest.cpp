#include "results/PracticeTest.h"

#include "platform/Services.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"

#include <QCoreApplication>

namespace quorvin::results {
namespace {

// Test files looked at for a record's test, at most: the search is a click's worth of work.
constexpr int MostFilesLookedAt = 500;

QString questionKey(QStringView stationary, QStringView fluid, QStringView answer)
{
    return stationary.toString() + QLatin1Char('\n') + fluid.toString() + QLatin1Char('\n') +
           answer.toString();
}

QString folderOf(const QString &drivePath)
{
    const qsizetype cut = drivePath.lastIndexOf(QLatin1Char('\\'));
    return cut > 0 ? drivePath.left(cut) : QString();
}

// The rows of a record a practice test asks, in its order.
QList<qsizetype> practiceRows(const StoredRecord &record)
{
    const RecordedRows &rows = record.rows;
    // A row whose texts cannot be read gives no question.
    QList<qsizetype> chosen;
    for (qsizetype row = 0; row < rows.count(); ++row) {
        if (rows.isWrong(row) && rows.isReadable(row))
            chosen << row;
    }
    const auto fillWith = [&](auto wanted) {
        for (qsizetype row = 0; row < rows.count() && chosen.size() < PracticeQuestionCount;
             ++row) {
            if (wanted(row) && rows.isReadable(row))
                chosen << row;
        }
    };
    fillWith([&](qsizetype row) { return rows.isCorrect(row); });
    fillWith([&](qsizetype row) { return !rows.isWrong(row) && !rows.isCorrect(row); });
    return chosen;
}

} // namespace

QHash<QString, testfiles::TestQuestion> questionsWithWrongAnswers(const StoredRecord &record)
{
    QHash<QString, testfiles::TestQuestion> wrong;
    const QString resultsFolder = folderOf(record.file);
    const QString above = folderOf(resultsFolder);
    if (above.isEmpty() || record.testName.isEmpty())
        return wrong;
    const platform::FileSystem &files = *platform::services().files;
    QStringList folders{above};
    for (const QString &name : files.folderNames(above)) {
        if (above + QLatin1Char('\\') + name != resultsFolder)
            folders << above + QLatin1Char('\\') + name;
    }
    int lookedAt = 0;
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &name : files.fileNames(folder, QStringLiteral("*.csv"))) {
            if (++lookedAt > MostFilesLookedAt)
                return wrong;
            const QString path = folder + QLatin1Char('\\') + name;
            const auto header = testfiles::readFirstRecord(path);
            if (!header || !header->isHeader() || (*header)[1] != record.testName)
                continue;
            const testfiles::TestFileContent test = testfiles::readTestContentFile(path, false);
            for (const testfiles::TestQuestion &question : test.test.questions) {
                if (!question.wrongAnswers.isEmpty())
                    wrong.insert(questionKey(question.stationary, question.fluid, question.answer),
                                 question);
            }
        }
    }
    return wrong;
}

QList<testfiles::Record> practiceQuestions(const StoredRecord &record)
{
    const RecordedRows &rows = record.rows;
    const QList<qsizetype> chosen = practiceRows(record);
    QList<testfiles::Record> questions;
    for (const qsizetype row : chosen) {
        testfiles::Record question;
        question[0] = QString::number(questions.size() + 1);
        question[1] = rows.text(row, StationaryColumn);
        question[2] = rows.text(row, QuestionColumn);
        question[3] = rows.text(row, CorrectAnswerColumn);
        questions << question;
    }
    return questions;
}

QString practiceTestName(const StoredRecord &record)
{
    // A test's name is file content: the same in every language.
    return QStringLiteral("%1 - practice for %2").arg(record.testName, record.student);
}

bool writePracticeTest(const StoredRecord &record, QString *drivePath, QString *errorText)
{
    testfiles::TestContent test;
    test.name = testfiles::CleanTestName(practiceTestName(record));
    *drivePath = testfiles::newTestPath(test.name);
    for (const testfiles::Record &question : practiceQuestions(record))
        test.questions.append({question[1], question[2], question[3], {}, false});
    // The rows of the record say which question each practice question is.
    const RecordedRows &rows = record.rows;
    const QList<qsizetype> chosen = practiceRows(record);
    const QHash<QString, testfiles::TestQuestion> wrong = questionsWithWrongAnswers(record);
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const testfiles::TestQuestion source = wrong.value(questionKey(
            rows.field(chosen.at(i), StationaryColumn), rows.field(chosen.at(i), QuestionColumn),
            rows.field(chosen.at(i), CorrectAnswerColumn)));
        test.questions[i].wrongAnswers = source.wrongAnswers;
        test.questions[i].closedChoices = source.closedChoices;
    }
    // A line break in a record's text (a quoted field may hold one) has always stayed in the
    // practice test of a test without given wrong answers, and become a blank in one with them,
    // which was written as the editor writes.
    const auto lineBreaks =
        wrong.isEmpty() ? testfiles::LineBreaks::AsTheyStand : testfiles::LineBreaks::Blanks;
    return testfiles::writeTestContent(*drivePath, test, lineBreaks, errorText);
}

} // namespace quorvin::results
