#include "results/SummaryCsv.h"

#include "platform/FileText.h"
#include "platform/FolderTree.h"

#include <QCoreApplication>

namespace quorvin::results {
namespace {

QString quoted(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void appendLine(QString &text, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += quoted(fields.at(i));
    }
    text += QLatin1String("\r\n");
}

} // namespace

QString summaryCsvText(const QList<AttemptSummary> &attempts)
{
    QString text;
    appendLine(text, attemptColumnNames());
    // The file is the same in every language.
    const QString yes = QStringLiteral("Yes");
    const QString no = QStringLiteral("No");
    for (const AttemptSummary &attempt : attempts) {
        appendLine(text,
                   {attempt.student, attempt.test,
                    attempt.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    scoreText(attempt.score), answeredFileText(attempt.answered, attempt.questions),
                    attempt.finished ? yes : no, attempt.file});
    }
    return text;
}

bool isSummaryStart(QByteArray start)
{
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    QString names;
    appendLine(names, attemptColumnNames());
    names.chop(2); // the line end may have been changed by another program
    for (const QByteArray &line : {platform::FileText::encode(names), names.toUtf8()}) {
        if (start.startsWith(line + "\r\n") || start.startsWith(line + '\n'))
            return true;
    }
    return false;
}

QString summaryFilePath(const QString &stampText)
{
    return platform::FolderTree::resultsFolder() + QStringLiteral("\\Summary_") + stampText +
           QStringLiteral(".csv");
}

} // namespace quorvin::results
