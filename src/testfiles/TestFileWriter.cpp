#include "testfiles/TestFileWriter.h"

#include "platform/FileText.h"
#include "platform/Services.h"

namespace quorvin::testfiles::TestFileWriter {
namespace {

constexpr qsizetype QuestionLineExtra = 13; // four pairs of quotes, three commas, CR LF

void appendQuoted(QString &text, const QString &field)
{
    text += QLatin1Char('"');
    text += field;
    text += QLatin1Char('"');
}

// Appends in place, so a long test is built in one string without a temporary per line.
void appendQuestionLine(QString &text, const Record &question)
{
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        appendQuoted(text, question[i]);
    }
    text += QLatin1String(platform::FileText::LineEnd);
}

qsizetype questionLineSize(const Record &question)
{
    return question[0].size() + question[1].size() + question[2].size() + question[3].size() +
           QuestionLineExtra;
}

} // namespace

QString headerLine(const QString &testName)
{
    Record header;
    header.fields = {QStringLiteral("BOT"), testName, QStringLiteral("Question"),
                     QStringLiteral("Answer")};
    return questionLine(header);
}

QString questionLine(const Record &question)
{
    QString line;
    line.reserve(questionLineSize(question));
    appendQuestionLine(line, question);
    return line;
}

QString endLine()
{
    return QStringLiteral("\"EOT\",,,") + QLatin1String(platform::FileText::LineEnd);
}

QString testText(const QString &testName, const QList<Record> &questions)
{
    const QString header = headerLine(testName);
    const QString end = endLine();
    qsizetype size = header.size() + end.size();
    for (const Record &question : questions)
        size += questionLineSize(question);
    QString text;
    text.reserve(size);
    text += header;
    for (const Record &question : questions)
        appendQuestionLine(text, question);
    text += end;
    return text;
}

bool writeTest(const QString &drivePath, const QString &testName, const QList<Record> &questions,
               QString *errorText)
{
    return platform::writeNewTextFile(*platform::services().files, drivePath,
                                      testText(testName, questions), errorText);
}

} // namespace quorvin::testfiles::TestFileWriter
