#include "testfiles/TestFileWriter.h"

#include "platform/FileText.h"
#include "platform/Services.h"
#include "testfiles/TestFileWriting.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace quorvin::testfiles::TestFileWriter {
namespace {

constexpr qsizetype QuestionLineExtra = 13; // four pairs of quotes, three commas, CR LF

// Writes text at out and returns the place after it. Narrowed to bytes only for ASCII text.
template <typename Char> Char *put(Char *out, QStringView text)
{
    if constexpr (std::is_same_v<Char, QChar>)
        return std::copy(text.cbegin(), text.cend(), out);
    else
        return std::transform(text.cbegin(), text.cend(), out,
                              [](QChar c) { return char(c.unicode()); });
}

// Writes a question line's characters at out and returns the place after them, so a long
// test is built in storage sized beforehand.
template <typename Char> Char *putQuestionLine(Char *out, const Record &question)
{
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *out++ = Char(',');
        *out++ = Char('"');
        out = put(out, question[i]);
        *out++ = Char('"');
    }
    for (const char c : std::string_view(platform::FileText::LineEnd))
        *out++ = Char(c);
    return out;
}

qsizetype questionLineSize(const Record &question)
{
    return question[0].size() + question[1].size() + question[2].size() + question[3].size() +
           QuestionLineExtra;
}

Record headerRecord(const QString &testName)
{
    Record header;
    header.fields = {QStringLiteral("BOT"), testName, QStringLiteral("Question"),
                     QStringLiteral("Answer")};
    return header;
}

} // namespace

QString textAsWritten(QString text)
{
    return writtenText(text, LineBreaks::AsTheyStand);
}

QString headerLine(const QString &testName)
{
    return questionLine(headerRecord(testName));
}

QString questionLine(const Record &question)
{
    QString line(questionLineSize(question), Qt::Uninitialized);
    putQuestionLine(line.data(), question);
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
    QString text(size, Qt::Uninitialized);
    QChar *out = put(text.data(), header);
    for (const Record &question : questions)
        out = putQuestionLine(out, question);
    put(out, end);
    return text;
}

} // namespace quorvin::testfiles::TestFileWriter
