#include "testfiles/TestFileWriting.h"

#include "platform/FileText.h"
#include "platform/Services.h"
#include "testfiles/TestFileWriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace quorvin::testfiles {
namespace {

bool sameTexts(const TestContent &a, const TestContent &b)
{
    if (a.name != b.name || a.questions.size() != b.questions.size())
        return false;
    for (qsizetype i = 0; i < a.questions.size(); ++i) {
        const TestQuestion &x = a.questions.at(i);
        const TestQuestion &y = b.questions.at(i);
        if (x.stationary != y.stationary || x.fluid != y.fluid || x.answer != y.answer)
            return false;
    }
    return true;
}

bool isAsciiBytes(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString wholeTestText(const TestContent &test)
{
    QList<Record> records;
    records.reserve(test.questions.size());
    for (qsizetype i = 0; i < test.questions.size(); ++i) {
        const TestQuestion &question = test.questions.at(i);
        Record record;
        record.fields = {QString::number(i + 1), fieldText(question.stationary),
                         fieldText(question.fluid), fieldText(question.answer)};
        records.append(std::move(record));
    }
    return TestFileWriter::testText(fieldText(test.name), records) + linesAfterEnd(test);
}

bool writeBytes(const QString &drivePath, const QByteArray &bytes, QString *errorText)
{
    auto &files = *platform::services().files;
    files.setOpenError(QString());
    auto output = files.createNew(drivePath);
    const bool ok = output && output->write(bytes) && output->commit();
    if (!ok && errorText) {
        *errorText = output ? output->errorString() : files.openError();
        if (errorText->isEmpty())
            *errorText = QCoreApplication::translate("TestContent", "cannot create the file");
    }
    return ok;
}

} // namespace

QString fieldText(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            cleaned += QLatin1Char(' ');
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            cleaned += QLatin1Char(' ');
        } else {
            cleaned += c;
        }
    }
    return TestFileWriter::textAsWritten(std::move(cleaned));
}

QString wrongAnswerLine(qsizetype number, const QStringList &wrongAnswers)
{
    QString line = QStringLiteral("\"%1\",\"%2\"").arg(QLatin1String(WrongLineTag)).arg(number);
    for (const QString &wrong : wrongAnswers)
        line += QStringLiteral(",\"") + fieldText(wrong) + QLatin1Char('"');
    return line + QLatin1String(platform::FileText::LineEnd);
}

QString closedChoicesLine(qsizetype number)
{
    return QStringLiteral("\"%1\",\"%2\"").arg(QLatin1String(ClosedLineTag)).arg(number) +
           QLatin1String(platform::FileText::LineEnd);
}

QString linesAfterEnd(const TestContent &test)
{
    QString text;
    for (qsizetype i = 0; i < test.questions.size(); ++i) {
        if (!test.questions.at(i).wrongAnswers.isEmpty())
            text += wrongAnswerLine(i + 1, test.questions.at(i).wrongAnswers);
    }
    for (qsizetype i = 0; i < test.questions.size(); ++i) {
        const TestQuestion &question = test.questions.at(i);
        if (question.closedChoices && !question.wrongAnswers.isEmpty())
            text += closedChoicesLine(i + 1);
    }
    text += examSettingLines(test.exam, test.questions.size());
    for (const QString &line : test.otherLines)
        text += line + QLatin1String(platform::FileText::LineEnd);
    return text;
}

namespace {

// A file whose every line ends in a line feed alone: saved changed, it keeps that.
bool endsLinesWithLineFeedsAlone(const TestFileOriginal &original)
{
    const auto lineFeedsAlone = [](const QByteArray &bytes) { return !bytes.contains('\r'); };
    return (original.upToEnd.contains('\n') || original.afterEnd.contains('\n')) &&
           lineFeedsAlone(original.upToEnd) && lineFeedsAlone(original.afterEnd);
}

QString withLineEnds(QString text, bool lineFeedsAlone)
{
    if (lineFeedsAlone)
        text.replace(QLatin1String(platform::FileText::LineEnd), QLatin1String("\n"));
    return text;
}

} // namespace

QByteArray testContentBytes(const TestContent &test, const TestFileOriginal *original)
{
    const bool lineFeeds =
        original && !original->isEmpty() && endsLinesWithLineFeedsAlone(*original);
    if (original && !original->isEmpty() && sameTexts(test, original->content)) {
        if (test == original->content)
            return original->upToEnd + original->afterEnd;
        // The test's part stays as it was; the lines after it are written anew in the file's
        // own encoding, so the file never mixes two.
        const QString tail = withLineEnds(linesAfterEnd(test), lineFeeds);
        if (isAsciiBytes(original->upToEnd))
            return original->upToEnd + platform::FileText::encode(tail);
        if (original->utf8)
            return original->upToEnd + tail.toUtf8();
        if (platform::FileText::fitsWindows1252(tail))
            return original->upToEnd + platform::FileText::encodeForAppend(tail, false);
    }
    return platform::FileText::encode(withLineEnds(wholeTestText(test), lineFeeds));
}

bool writeTestContent(const QString &drivePath, const TestContent &test, QString *errorText)
{
    return writeBytes(drivePath, testContentBytes(test), errorText);
}

bool writeTestContent(const QString &drivePath, const TestContent &test,
                      const TestFileOriginal &original, QString *errorText)
{
    return writeBytes(drivePath, testContentBytes(test, &original), errorText);
}

} // namespace quorvin::testfiles
