#include "results/RecordText.h"

#include "platform/FolderTree.h"
#include "platform/NameCleaning.h"
#include "platform/NameLength.h"

#include <QStringList>

namespace quorvin::results {
namespace {

const QString LineEnd = QStringLiteral("\r\n");

} // namespace

QString recordField(const QString &text)
{
    // No text of a test or a name holds a double quote (they become single quotes as they
    // are written), so quoting needs no escaping.
    if (!text.contains(QLatin1Char(',')))
        return text;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString stampTextOf(const QString &dateTime)
{
    QString stamp;
    stamp.reserve(dateTime.size());
    for (const QChar c : dateTime) {
        switch (c.unicode()) {
        case '/':
            stamp += QLatin1Char('-');
            break;
        case ':':
            stamp += QLatin1Char(' ');
            break;
        case '\\':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
        case ' ':
            stamp += QLatin1Char('_');
            break;
        default:
            stamp += c;
        }
    }
    return stamp;
}

QString cleanedStudentName(const QString &name)
{
    return platform::cleanedName(name, platform::LeftOut::StudentName);
}

QString fileNamePiece(const QString &text)
{
    return platform::cleanedName(text, platform::LeftOut::FileNamePiece);
}

QString resultsFolderOf(const QString &testsFolder)
{
    return platform::FolderTree::resultsFolderOf(testsFolder);
}

QString resultsFileName(const QString &testName, const QString &studentName,
                        const QString &scoreText, const QString &stampText, const QString &prefix)
{
    // A name beginning with a dot would hide the file: the test name's leading dots go.
    QString testPiece = fileNamePiece(testName);
    qsizetype dots = 0;
    while (dots < testPiece.size() && testPiece.at(dots) == QLatin1Char('.'))
        ++dots;
    testPiece.remove(0, dots);
    // Too long a name could not be made at all and the record would be lost: the names of
    // the test and the student give way, never the score, the stamp or the ending.
    return platform::fittedName({{prefix},
                                 {testPiece, true},
                                 {QStringLiteral("_")},
                                 {fileNamePiece(studentName), true},
                                 {QLatin1Char('_') + scoreText + QStringLiteral(" percent_") +
                                  fileNamePiece(stampText) + QStringLiteral("_Results.csv")}});
}

QString firstLine(const QString &firstField, const QString &scoreText, const QString &studentName,
                  const QString &stampText, const QString &testName)
{
    return recordField(firstField) + QLatin1Char(',') +
           recordField(scoreText + QStringLiteral(" %")) + QLatin1Char(',') +
           recordField(studentName) + QLatin1Char(',') + recordField(stampText) + QLatin1Char(',') +
           recordField(testName);
}

QString headerLine()
{
    return QStringLiteral("Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                          "Choice 1,Choice 2,Choice 3,Choice 4");
}

QString rowLine(int questionNumber, const RecordRow &row)
{
    const QStringList fields = {QString::number(questionNumber), recordField(row.result),
                                recordField(row.stationary),     recordField(row.question),
                                recordField(row.correctAnswer),  recordField(row.answerChosen),
                                recordField(row.choices[0]),     recordField(row.choices[1]),
                                recordField(row.choices[2]),     recordField(row.choices[3])};
    return fields.join(QLatin1Char(','));
}

QString endLine()
{
    return QStringLiteral("EOR");
}

QString recordText(const QString &firstLineText, const QList<RecordRow> &rows)
{
    QString text = firstLineText + LineEnd + headerLine() + LineEnd;
    for (qsizetype p = 0; p < rows.size(); ++p)
        text += rowLine(static_cast<int>(p + 1), rows.at(p)) + LineEnd;
    return text + endLine() + LineEnd;
}

} // namespace quorvin::results
