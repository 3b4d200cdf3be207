#include "results/AttemptSummary.h"

#include <QCoreApplication>

namespace quorvin::results {

const QStringList &attemptColumnNames()
{
    static const QStringList names = {
        QCoreApplication::translate("quorvin::results", "Student"),
        QCoreApplication::translate("quorvin::results", "Test"),
        QCoreApplication::translate("quorvin::results", "Date and Time"),
        QCoreApplication::translate("quorvin::results", "Score"),
        QCoreApplication::translate("quorvin::results", "Answered"),
        QCoreApplication::translate("quorvin::results", "Finished"),
        QCoreApplication::translate("quorvin::results", "File")};
    return names;
}

AttemptSummary summaryOf(const StoredRecord &record)
{
    AttemptSummary summary;
    summary.student = record.student;
    summary.test = record.testName;
    summary.when = record.stamp;
    summary.score = record.score;
    summary.answered = record.answered();
    summary.questions = record.questions();
    summary.finished = record.finished;
    summary.file = record.file;
    return summary;
}

QString scoreText(const std::optional<double> &score)
{
    return score ? QString::number(*score, 'g', 15) : QString();
}

QString answeredText(int answered, int questions)
{
    return QCoreApplication::translate("quorvin::results", "%1 of %2").arg(answered).arg(questions);
}

} // namespace quorvin::results
