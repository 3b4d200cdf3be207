#include "testfiles/ExamSettings.h"

#include "platform/FileText.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorvin::testfiles {
namespace {

QString settingLine(const char *name, const QString &value)
{
    return QStringLiteral("\"%1\",\"%2\",\"%3\"")
               .arg(QLatin1String(SettingLineTag), QLatin1String(name), value) +
           QLatin1String(platform::FileText::LineEnd);
}

// A whole number written in ASCII digits only (no sign, no blanks), or -1.
int wholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toInt();
}

} // namespace

bool isTimeLimit(int minutes)
{
    return minutes >= MinTimeLimit && minutes <= MaxTimeLimit;
}

bool isDraw(int drawn, qsizetype questionCount)
{
    return drawn >= MinQuestionsDrawn && drawn <= questionCount;
}

QString examSettingLines(const ExamSettings &exam, qsizetype questionCount)
{
    QString lines;
    if (isTimeLimit(exam.timeLimitMinutes))
        lines += settingLine(TimeLimitSetting, QString::number(exam.timeLimitMinutes));
    if (isDraw(exam.questionsDrawn, questionCount))
        lines += settingLine(QuestionsSetting, QString::number(exam.questionsDrawn));
    if (exam.feedbackAtEnd)
        lines += settingLine(FeedbackSetting, QLatin1String(FeedbackAtEndValue));
    return lines;
}

QString takeSettingLine(const QList<QString> &fields, qsizetype questionCount, ExamSettings &exam)
{
    const QString name = fields.value(1);
    const bool timeLimit = name == QLatin1String(TimeLimitSetting);
    const bool questions = name == QLatin1String(QuestionsSetting);
    const bool feedback = name == QLatin1String(FeedbackSetting);
    if (!timeLimit && !questions && !feedback)
        return QCoreApplication::translate("ExamSettings",
                                           "\"%1\" is no exam setting of this program")
            .arg(name);
    if (fields.size() != 3)
        return QCoreApplication::translate("ExamSettings", "the %1 setting takes one value")
            .arg(name);
    if ((timeLimit && exam.timeLimitMinutes != 0) || (questions && exam.questionsDrawn != 0) ||
        (feedback && exam.feedbackAtEnd))
        return QCoreApplication::translate("ExamSettings", "the %1 setting is given twice")
            .arg(name);

    const QString &value = fields.at(2);
    if (feedback) {
        if (value != QLatin1String(FeedbackAtEndValue))
            return QCoreApplication::translate("ExamSettings",
                                               "the Feedback setting is \"%1\", not AtEnd")
                .arg(value);
        exam.feedbackAtEnd = true;
        return {};
    }
    const int number = wholeNumber(value);
    if (timeLimit) {
        if (!isTimeLimit(number))
            return QCoreApplication::translate(
                       "ExamSettings",
                       "a time limit of \"%1\" minutes is not a whole number from %2 to %3")
                .arg(value)
                .arg(MinTimeLimit)
                .arg(MaxTimeLimit);
        exam.timeLimitMinutes = number;
        return {};
    }
    if (number < 0)
        return QCoreApplication::translate("ExamSettings",
                                           "\"%1\" questions drawn is not a whole number")
            .arg(value);
    if (number < MinQuestionsDrawn)
        return QCoreApplication::translate("ExamSettings",
                                           "%1 questions drawn are fewer than the %2 a test needs")
            .arg(number)
            .arg(MinQuestionsDrawn);
    if (number > questionCount)
        return QCoreApplication::translate("ExamSettings",
                                           "%1 questions cannot be drawn from the test's %2")
            .arg(number)
            .arg(questionCount);
    exam.questionsDrawn = number;
    return {};
}

QString describeExam(const ExamSettings &exam, qsizetype questionCount)
{
    if (exam.isEmpty())
        return {};
    QStringList pieces;
    if (exam.timeLimitMinutes == 1)
        pieces << QCoreApplication::translate("ExamSettings", "1 minute");
    else if (exam.timeLimitMinutes > 0)
        pieces
            << QCoreApplication::translate("ExamSettings", "%1 minutes").arg(exam.timeLimitMinutes);
    if (exam.questionsDrawn > 0)
        pieces << QCoreApplication::translate("ExamSettings", "%1 of %2 questions")
                      .arg(exam.questionsDrawn)
                      .arg(questionCount);
    if (exam.feedbackAtEnd)
        pieces << QCoreApplication::translate("ExamSettings", "marks at the end");
    return QCoreApplication::translate("ExamSettings", "Exam: %1")
        .arg(pieces.join(QStringLiteral(", ")));
}

} // namespace quorvin::testfiles
