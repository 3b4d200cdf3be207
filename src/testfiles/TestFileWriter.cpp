#include "testfiles/TestFileWriter.h"

#include "platform/FileText.h"
#include "platform/Services.h"

namespace quorvin::testfiles::TestFileWriter {
namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString headerLine(const QString &testName)
{
    return quoted(QStringLiteral("BOT")) + QLatin1Char(',') + quoted(testName) + QLatin1Char(',') +
           quoted(QStringLiteral("Question")) + QLatin1Char(',') +
           quoted(QStringLiteral("Answer")) + QLatin1String(platform::FileText::LineEnd);
}

QString questionLine(const Record &question)
{
    return quoted(question[0]) + QLatin1Char(',') + quoted(question[1]) + QLatin1Char(',') +
           quoted(question[2]) + QLatin1Char(',') + quoted(question[3]) +
           QLatin1String(platform::FileText::LineEnd);
}

QString endLine()
{
    return QStringLiteral("\"EOT\",,,") + QLatin1String(platform::FileText::LineEnd);
}

QString testText(const QString &testName, const QList<Record> &questions)
{
    QString text = headerLine(testName);
    for (const Record &question : questions)
        text += questionLine(question);
    text += endLine();
    return text;
}

bool writeTest(const QString &drivePath, const QString &testName, const QList<Record> &questions,
               QString *errorText)
{
    return platform::writeNewTextFile(*platform::services().files, drivePath,
                                      testText(testName, questions), errorText);
}

} // namespace quorvin::testfiles::TestFileWriter
