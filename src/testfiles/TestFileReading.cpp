#include "testfiles/TestFileReading.h"

#include "platform/FileText.h"
#include "platform/Services.h"
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <utility>

namespace quorvin::testfiles {
namespace {

using platform::FileText::decodeUtf8;
using platform::FileText::decodeWindows1252;
// A line after the end line longer than this is left out unread.
constexpr qsizetype MaxWrongLineBytes = 4 * 1024 * 1024;
constexpr qsizetype MaxWrongLineFields = 4096;

// Whether a line holds nothing but the blanks QByteArray::trimmed() takes away, as a blank line
// after the end line does.
bool isBlank(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; });
}

// Splits bytes into lines without their line ends (CR LF, LF or a lone CR).
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

// The fields of one line by the test file's field rules.
bool lineFields(const QString &line, QList<QString> &fields, qsizetype &count)
{
    QByteArray bytes = line.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(&buffer);
    return reader.nextLine(fields, count, MaxWrongLineFields) == RecordReader::Status::Ok;
}

bool isQuestionNumber(const QString &text, qsizetype count, qsizetype &number)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    number = text.toLongLong();
    return number >= 1 && number <= count;
}

// Whether a line that could not be read as fields was meant as one of the lines this program
// reads: it begins with one of their tags in quotes.
bool beginsWithKnownTag(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char *tag : {WrongLineTag, ClosedLineTag, SettingLineTag}) {
        if (trimmed.startsWith(QLatin1Char('"') + QLatin1String(tag) + QLatin1Char('"')))
            return true;
    }
    return false;
}

// Takes the lines after the end line into the test: wrong answers and closed choices into its
// questions, settings into its exam, lines of other kinds into its other lines. A line may name
// any question of the file (read.fileQuestions); of the questions past those kept, whose answers
// were not kept, only what the lines say of them is weighed, and then let go.
void readLinesAfterEnd(const QByteArray &afterEnd, bool utf8, qsizetype firstLine,
                       TestFileContent &read)
{
    const QList<QByteArray> lines = splitLines(afterEnd);
    QHash<qsizetype, TestQuestion> notKept; // by number, as the lines name them
    const auto questionNumbered = [&](qsizetype number) -> TestQuestion & {
        return number <= read.test.questions.size() ? read.test.questions[number - 1]
                                                    : notKept[number];
    };
    QList<QString> fields;
    QList<std::pair<qsizetype, qsizetype>> closedLines; // (line, question number)
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype lineNumber = firstLine + i;
        const QByteArray &bytes = lines.at(i);
        auto leaveOut = [&](const QString &reason) { read.leftOut.append({lineNumber, reason}); };
        if (bytes.trimmed().isEmpty())
            continue; // nothing to leave out
        if (bytes.size() > MaxWrongLineBytes) {
            leaveOut(QCoreApplication::translate("TestContent", "the line is too long to be read"));
            continue;
        }
        const QString text = utf8 ? decodeUtf8(bytes) : decodeWindows1252(bytes);
        // Blank once decoded (a UTF-8 byte-order mark is dropped), it is a blank line too: kept,
        // it would be written back as one, which no reading keeps.
        if (isBlank(text))
            continue;
        qsizetype count = 0;
        if (!lineFields(text, fields, count) || fields.isEmpty()) {
            if (beginsWithKnownTag(text))
                leaveOut(QCoreApplication::translate("TestContent",
                                                     "the line cannot be read to its end"));
            else
                read.test.otherLines.append(text);
            continue;
        }
        if (fields.first() == QLatin1String(SettingLineTag)) {
            const QString reason = takeSettingLine(fields, read.fileQuestions, read.test.exam);
            if (!reason.isEmpty())
                leaveOut(reason);
            continue;
        }
        const bool wrongLine = fields.first() == QLatin1String(WrongLineTag);
        const bool closedLine = fields.first() == QLatin1String(ClosedLineTag);
        if (!wrongLine && !closedLine) {
            read.test.otherLines.append(text);
            continue;
        }
        qsizetype number = 0;
        if (fields.size() < 2 || !isQuestionNumber(fields.at(1), read.fileQuestions, number)) {
            leaveOut(
                QCoreApplication::translate("TestContent", "\"%1\" is no question of this test")
                    .arg(fields.size() < 2 ? QString() : fields.at(1)));
            continue;
        }
        if (closedLine) {
            if (fields.size() > 2)
                leaveOut(QCoreApplication::translate(
                    "TestContent", "a closed-choices line names one question only"));
            else
                closedLines.append({lineNumber, number});
            continue;
        }
        if (count > MaxWrongLineFields)
            leaveOut(QCoreApplication::translate("TestContent",
                                                 "wrong answers after the first %1 of question %2")
                         .arg(MaxWrongLineFields - 2)
                         .arg(number));
        if (fields.size() < 3) {
            leaveOut(QCoreApplication::translate("TestContent", "no wrong answer for question %1")
                         .arg(number));
            continue;
        }
        TestQuestion &question = questionNumbered(number);
        const bool answerKept = number <= read.test.questions.size();
        for (qsizetype f = 2; f < fields.size(); ++f) {
            const QString &wrong = fields.at(f);
            if (wrong.isEmpty())
                leaveOut(QCoreApplication::translate("TestContent",
                                                     "an empty wrong answer of question %1")
                             .arg(number));
            else if (answerKept && wrong == question.answer)
                leaveOut(QCoreApplication::translate(
                             "TestContent", "wrong answer \"%1\" is the answer of question %2")
                             .arg(wrong)
                             .arg(number));
            else if (question.wrongAnswers.contains(wrong))
                leaveOut(QCoreApplication::translate(
                             "TestContent", "wrong answer \"%1\" is given twice for question %2")
                             .arg(wrong)
                             .arg(number));
            else
                question.wrongAnswers.append(wrong);
        }
    }
    // Closed choices need the wrong answers, which may stand on any line of the file.
    for (const auto &[lineNumber, number] : std::as_const(closedLines)) {
        TestQuestion &question = questionNumbered(number);
        if (question.wrongAnswers.isEmpty())
            read.leftOut.append(
                {lineNumber, QCoreApplication::translate("TestContent",
                                                         "question %1 has no wrong answer to offer")
                                 .arg(number)});
        else
            question.closedChoices = true;
    }
}

TestQuestion questionOf(const Record &record)
{
    return {record[1], record[2], record[3], {}, false};
}

} // namespace

TestFileContent readTestFile(QIODevice &device, const ReadOptions &options)
{
    TestFileContent read;
    RecordReader reader(&device);
    reader.keepTally(options.keepOriginal);
    Record record;
    const RecordReader::Status first = reader.next(record);
    if (first != RecordReader::Status::Ok || !record.isHeader()) {
        read.firstRecordCutShort = first == RecordReader::Status::Incomplete;
        if (first == RecordReader::Status::Incomplete && record.isHeader()) {
            read.outcome = TestFileContent::Outcome::Partial;
            read.test.name = record[1];
            read.stopReason =
                QCoreApplication::translate("TestContent", "the file ends inside its first record");
            read.stopLine = 1;
        }
        return read;
    }
    read.test.name = record[1];
    bool ended = record.holdsEot();
    while (!ended) {
        reader.markHere();
        const RecordReader::Status status = reader.next(record);
        if (status != RecordReader::Status::Ok) {
            read.outcome = TestFileContent::Outcome::Partial;
            read.stopReason =
                status == RecordReader::Status::EndOfData
                    ? QCoreApplication::translate("TestContent",
                                                  "the file ends before its end line")
                    : QCoreApplication::translate("TestContent",
                                                  "the record that begins there cannot be read "
                                                  "to its end");
            read.stopLine = reader.lineOfMark();
            return read;
        }
        ended = record.holdsEot();
        if (ended)
            break;
        if (read.fileQuestions < options.questionsKept)
            read.test.questions.append(questionOf(record));
        ++read.fileQuestions;
    }
    read.outcome = TestFileContent::Outcome::Complete;

    // The end line is the last line of the test's part, whatever the end record leaves of it.
    reader.finishLine();
    reader.markHere();
    const qsizetype firstLineAfterEnd = reader.lineOfMark();
    QByteArray upToEnd = options.keepOriginal ? reader.takenBytes() : QByteArray();
    QByteArray afterEnd = reader.takeRest();
    const bool utf8 = reader.wholeFileIsUtf8();
    readLinesAfterEnd(afterEnd, utf8, firstLineAfterEnd, read);
    if (options.keepOriginal) {
        read.original.utf8 = utf8;
        read.original.upToEnd = std::move(upToEnd);
        read.original.afterEnd = std::move(afterEnd);
        read.original.content = read.test;
    }
    return read;
}

TestFileContent readTestContent(QIODevice &device, bool keepOriginal)
{
    ReadOptions options;
    options.keepOriginal = keepOriginal;
    return readTestFile(device, options);
}

TestFileContent readTestContentFile(const QString &drivePath, bool keepOriginal)
{
    const auto device = platform::services().files->openRead(drivePath);
    if (!device) {
        TestFileContent read;
        read.outcome = TestFileContent::Outcome::Unreadable;
        return read;
    }
    return readTestContent(*device, keepOriginal);
}

std::optional<TestContent> readWholeTest(const QString &drivePath, QString *errorText)
{
    TestFileContent read = readTestContentFile(drivePath, false);
    QString error;
    switch (read.outcome) {
    case TestFileContent::Outcome::Complete:
        return std::move(read.test);
    case TestFileContent::Outcome::Partial:
        error = QCoreApplication::translate("TestContent",
                                            "the test stops before its end line (line %1: %2)")
                    .arg(read.stopLine)
                    .arg(read.stopReason);
        break;
    case TestFileContent::Outcome::NotATest:
        error = QCoreApplication::translate("TestContent", "not a test file");
        break;
    case TestFileContent::Outcome::Unreadable:
        error = QCoreApplication::translate("TestContent", "the file cannot be read");
        break;
    }
    if (errorText)
        *errorText = error;
    return std::nullopt;
}

} // namespace quorvin::testfiles
