#include "results/PracticeTest.h"

#include "testfiles/TestFileWriter.h"
#include "testfiles/TestName.h"

#include <QCoreApplication>

namespace quorvin::results {
namespace {

QString withSingleQuotes(QStringView text)
{
    QString rebuilt = text.toString();
    rebuilt.replace(QLatin1Char('"'), QLatin1Char('\''));
    return rebuilt;
}

} // namespace

QList<testfiles::Record> practiceQuestions(const StoredRecord &record)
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

    QList<testfiles::Record> questions;
    for (const qsizetype row : chosen) {
        testfiles::Record question;
        question[0] = QString::number(questions.size() + 1);
        question[1] = withSingleQuotes(rows.field(row, StationaryColumn));
        question[2] = withSingleQuotes(rows.field(row, QuestionColumn));
        question[3] = withSingleQuotes(rows.field(row, CorrectAnswerColumn));
        questions << question;
    }
    return questions;
}

QString practiceTestName(const StoredRecord &record)
{
    return QCoreApplication::translate("quorvin::results", "%1 - practice for %2")
        .arg(record.testName, record.student);
}

bool writePracticeTest(const StoredRecord &record, QString *drivePath, QString *errorText)
{
    const QString name = testfiles::CleanTestName(practiceTestName(record));
    *drivePath = testfiles::newTestPath(name);
    return testfiles::TestFileWriter::writeTest(*drivePath, name, practiceQuestions(record),
                                                errorText);
}

} // namespace quorvin::results
