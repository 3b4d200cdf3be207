#include "results/ResumableRun.h"

#include "platform/FolderTree.h"
#include "results/ResultsReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvin::results {
namespace {

ResumableRun runOf(const StoredRecord &record)
{
    ResumableRun run;
    run.testName = record.testName;
    run.student = record.student;
    run.scoreText = record.scoreText;
    run.score = record.score;
    run.stampText = record.stampText;
    run.stamp = record.stamp;
    const RecordedRows &rows = record.rows;
    for (qsizetype row = 0; row < rows.count(); ++row) {
        ResumeQuestion question;
        question.result = rows.text(row, ResultColumn);
        question.question.stationary = rows.text(row, StationaryColumn);
        question.question.fluid = rows.text(row, QuestionColumn);
        question.question.answer = rows.text(row, CorrectAnswerColumn);
        question.answerChosen = rows.text(row, AnswerChosenColumn);
        for (int k = 0; k < 4; ++k)
            question.choices[k] = rows.text(row, Choice1Column + k);
        run.questions << question;
    }
    return run;
}

UnfinishedRecord::Refusal refusalOf(const StoredRecord &record, const ResumableRun &run)
{
    using Refusal = UnfinishedRecord::Refusal;
    if (record.rows.unreadableCount() > 0)
        return Refusal::RowNotTenFields;
    const QList<int> open = run.unanswered();
    if (open.isEmpty())
        return Refusal::NoUnansweredQuestion;
    // Positions are answered one after the other: what comes after the first open one is open.
    if (open.size() != run.questions.size() - open.first())
        return Refusal::AnsweredAfterGap;
    return Refusal::None;
}

} // namespace

int ResumableRun::answered() const
{
    int count = 0;
    for (const ResumeQuestion &question : questions)
        count += question.isAnswered() ? 1 : 0;
    return count;
}

int ResumableRun::correct() const
{
    int count = 0;
    for (const ResumeQuestion &question : questions)
        count += question.result == u"Correct" ? 1 : 0;
    return count;
}

QList<int> ResumableRun::unanswered() const
{
    QList<int> positions;
    for (int p = 0; p < questions.size(); ++p) {
        if (!questions.at(p).isAnswered())
            positions << p;
    }
    return positions;
}

QString refusalText(const UnfinishedRecord &record)
{
    using Refusal = UnfinishedRecord::Refusal;
    switch (record.refusal) {
    case Refusal::None:
        return QString();
    case Refusal::CutShort:
        return QCoreApplication::translate("quorvin::results::ResumableRun", "it is cut short");
    case Refusal::RowNotTenFields:
        return QCoreApplication::translate("quorvin::results::ResumableRun",
                                           "a row does not read as ten fields");
    case Refusal::NoUnansweredQuestion:
        return QCoreApplication::translate("quorvin::results::ResumableRun",
                                           "it has no unanswered question");
    case Refusal::AnsweredAfterGap:
        return QCoreApplication::translate("quorvin::results::ResumableRun",
                                           "it has answers after an unanswered question");
    case Refusal::Unreadable:
        return QCoreApplication::translate("quorvin::results::ResumableRun",
                                           "it cannot be read (%1)")
            .arg(record.problem);
    }
    return QString();
}

QList<UnfinishedRecord> readUnfinishedRecords(QIODevice *device, const StampReader &stamps)
{
    QList<UnfinishedRecord> found;
    ResultsReader reader(device, stamps);
    StoredRecord record;
    QString problem;
    for (;;) {
        record = StoredRecord(); // a broken piece leaves in it only what it could read
        const ResultsReader::Outcome outcome = reader.next(record, problem);
        if (outcome == ResultsReader::Outcome::End)
            break;
        UnfinishedRecord unfinished;
        if (outcome == ResultsReader::Outcome::Broken) {
            switch (reader.lastProblem()) {
            case ResultsReader::Problem::CutShort:
                unfinished.refusal = UnfinishedRecord::Refusal::CutShort;
                break;
            case ResultsReader::Problem::RowWithoutTenFields:
                unfinished.refusal = UnfinishedRecord::Refusal::RowNotTenFields;
                break;
            case ResultsReader::Problem::Other:
                unfinished.refusal = UnfinishedRecord::Refusal::Unreadable;
                break;
            }
            // Lines of no record at all (no first line) name nothing: left out.
            if (unfinished.refusal == UnfinishedRecord::Refusal::Unreadable &&
                record.testName.isEmpty() && record.student.isEmpty())
                continue;
            unfinished.problem = problem;
            unfinished.run = runOf(record);
            unfinished.run.questions.clear();
            if (record.finished)
                continue;
        } else {
            if (record.finished || record.holdsNoTest())
                continue;
            unfinished.run = runOf(record);
            unfinished.refusal = refusalOf(record, unfinished.run);
        }
        found << unfinished;
    }
    return found;
}

QString testsFolderOfRecordFile(const QString &recordPath)
{
    QString folder = recordPath.left(std::max<qsizetype>(0, recordPath.lastIndexOf(u'\\')));
    const QString results = QLatin1Char('\\') + platform::FolderTree::resultsFolderName();
    if (folder.endsWith(results))
        folder.chop(results.size());
    return folder;
}

} // namespace quorvin::results
