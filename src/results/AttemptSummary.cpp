#include "results/AttemptSummary.h"

#include <QCoreApplication>

namespace quorvin::results {

namespace {

constexpr const char *ColumnNames[] = {QT_TRANSLATE_NOOP("quorvin::results", "Student"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "Test"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "Date and Time"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "Score"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "Answered"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "Finished"),
                                       QT_TRANSLATE_NOOP("quorvin::results", "File")};

constexpr char Answered[] = QT_TRANSLATE_NOOP("quorvin::results", "%1 of %2");

} // namespace

const QStringList &attemptColumnNames()
{
    static const QStringList names = [] {
        QStringList names;
        for (const char *name : ColumnNames)
            names << QString::fromLatin1(name);
        return names;
    }();
    return names;
}

QStringList attemptColumnTitles()
{
    QStringList titles;
    for (const char *name : ColumnNames)
        titles << QCoreApplication::translate("quorvin::results", name);
    return titles;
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
    return QCoreApplication::translate("quorvin::results", Answered).arg(answered).arg(questions);
}

QString answeredFileText(int answered, int questions)
{
    return QString::fromLatin1(Answered).arg(answered).arg(questions);
}

} // namespace quorvin::results
