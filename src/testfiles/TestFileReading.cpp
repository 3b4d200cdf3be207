#include "testfiles/TestFileReading.h"

#include "platform/FileText.h"
#include "platform/Services.h"
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvin::testfiles {
namespace {

using platform::FileText::decodeUtf8;
using platform::FileText::decodeWindows1252;
constexpr qint64 WindowBytes = 64 * 1024;
// A line after the end line longer than this is left out unread.
constexpr qsizetype MaxWrongLineBytes = 4 * 1024 * 1024;
constexpr qsizetype MaxWrongLineFields = 4096;

// Hands out a file's bytes one line at a time (its line end included), so that after each
// record the record reader has taken no byte beyond the line the record ended on. A line
// ending in a lone CR is handed out with the byte after it, which the reader only looks at.
class LineChunks : public QIODevice
{
public:
    explicit LineChunks(QIODevice &source) : m_source(source)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_source.size(); }

    bool seek(qint64 position) override
    {
        m_lastEnd = position;
        return QIODevice::seek(position);
    }

    // Where the bytes the reader has taken end: the end of the last line handed out.
    qint64 takenUpTo() const
    {
        return m_loneCrEnds.contains(m_lastEnd) ? m_lastEnd - 1 : m_lastEnd;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (!covers(at)) {
            if (!m_source.seek(at))
                return at >= m_source.size() ? 0 : -1;
            m_window.clear();
            m_windowStart = at;
            if (!extend())
                return 0;
        }
        qint64 offset = at - m_windowStart;
        qint64 line = lineLength(offset);
        // The line runs on past what is at hand, or ends in a CR whose next byte decides what
        // it ends: read on, so that what is handed out never depends on how many bytes each
        // read of the source gave. A line longer than the reader asked for is handed out in
        // pieces of the size asked for.
        while (line == m_window.size() - offset && !m_window.endsWith('\n') && line < maxSize) {
            if (offset > 0) {
                m_window.remove(0, offset); // what was handed out is not needed again
                m_windowStart = at;
                offset = 0;
            }
            if (!extend())
                break;
            line = lineLength(offset);
        }
        const qint64 length = std::min(line, maxSize);
        const char *begin = m_window.constData() + offset;
        std::copy(begin, begin + length, data);
        m_lastEnd = at + length;
        if (length == line && length >= 2 && begin[length - 2] == '\r' && begin[length - 1] != '\n')
            m_loneCrEnds.insert(m_lastEnd);
        return length;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool covers(qint64 at) const
    {
        return at >= m_windowStart && at < m_windowStart + m_window.size();
    }

    // Reads more of the source onto the end of the window. False at the end of the source.
    bool extend()
    {
        if (!m_source.seek(m_windowStart + m_window.size()))
            return false;
        // Read into the window's own storage: a source that gives a few bytes at a time
        // costs no allocation per read.
        const qsizetype held = m_window.size();
        m_window.resize(held + WindowBytes);
        const qint64 got = m_source.read(m_window.data() + held, WindowBytes);
        m_window.resize(held + std::max<qsizetype>(qsizetype(got), 0));
        return got > 0;
    }

    // The bytes from offset up to and including its line end; a lone CR with the byte after
    // it. Up to the end of the window when no line end is in it.
    qint64 lineLength(qint64 offset) const
    {
        const char *begin = m_window.constData() + offset;
        const char *end = m_window.constData() + m_window.size();
        const char *scan = begin;
        while (scan < end && *scan != '\n' && *scan != '\r')
            ++scan;
        if (scan == end)
            return end - begin;
        if (*scan == '\r' && scan + 1 < end)
            return scan - begin + 2; // CR LF, or a lone CR and the byte after it
        return scan - begin + 1;
    }

    QIODevice &m_source;
    QByteArray m_window;
    qint64 m_windowStart = 0;
    qint64 m_lastEnd = 0;
    QSet<qint64> m_loneCrEnds;
};

// count bytes from where the device stands, fewer only at its end; a device may hand out
// fewer bytes than asked for at each read.
QByteArray readBytes(QIODevice &device, qint64 count)
{
    // Each read goes straight into the result's storage, so a device that gives a few bytes
    // at a time costs no allocation per read.
    QByteArray bytes;
    while (bytes.size() < count) {
        const qsizetype held = bytes.size();
        const qint64 wanted = std::min<qint64>(count - held, WindowBytes);
        bytes.resize(held + qsizetype(wanted));
        const qint64 got = device.read(bytes.data() + held, wanted);
        bytes.resize(held + std::max<qsizetype>(qsizetype(got), 0));
        if (got <= 0)
            break;
    }
    return bytes;
}

// One pass over the whole file: whether it is UTF-8, and the number of line ends before each
// of two places.
struct FileFacts
{
    bool utf8 = true;
    qsizetype linesBeforeEnd = 0;  // line ends before the end of the test's part
    qsizetype linesBeforeStop = 0; // line ends before the place reading stopped
};

FileFacts scanFile(QIODevice &source, qint64 endOfTest, qint64 stop)
{
    FileFacts facts;
    platform::Utf8Validator validator;
    source.seek(0);
    qint64 offset = 0;
    bool afterCr = false;
    qsizetype lineEnds = 0;
    QByteArray block(WindowBytes, Qt::Uninitialized);
    for (;;) {
        block.resize(WindowBytes);
        const qint64 got = source.read(block.data(), WindowBytes);
        if (got <= 0)
            break;
        block.resize(qsizetype(got));
        validator.feed(block);
        for (qsizetype i = 0; i < block.size(); ++i) {
            const qint64 at = offset + i;
            if (at == endOfTest)
                facts.linesBeforeEnd = lineEnds;
            if (at == stop)
                facts.linesBeforeStop = lineEnds;
            const char c = block.at(i);
            if (c == '\n') {
                if (!afterCr)
                    ++lineEnds;
                afterCr = false;
            } else if (c == '\r') {
                ++lineEnds;
                afterCr = true;
            } else {
                afterCr = false;
            }
        }
        offset += block.size();
    }
    if (endOfTest >= offset)
        facts.linesBeforeEnd = lineEnds;
    if (stop >= offset)
        facts.linesBeforeStop = lineEnds;
    facts.utf8 = validator.isValid();
    return facts;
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
// questions, settings into its exam, lines of other kinds into its other lines.
void readLinesAfterEnd(const QByteArray &afterEnd, bool utf8, qsizetype firstLine,
                       TestFileContent &read)
{
    const QList<QByteArray> lines = splitLines(afterEnd);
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
            const QString reason =
                takeSettingLine(fields, read.test.questions.size(), read.test.exam);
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
        if (fields.size() < 2 ||
            !isQuestionNumber(fields.at(1), read.test.questions.size(), number)) {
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
        TestQuestion &question = read.test.questions[number - 1];
        for (qsizetype f = 2; f < fields.size(); ++f) {
            const QString &wrong = fields.at(f);
            if (wrong.isEmpty())
                leaveOut(QCoreApplication::translate("TestContent",
                                                     "an empty wrong answer of question %1")
                             .arg(number));
            else if (wrong == question.answer)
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
        TestQuestion &question = read.test.questions[number - 1];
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

TestFileContent readTestContent(QIODevice &device, bool keepOriginal)
{
    TestFileContent read;
    LineChunks chunks(device);
    RecordReader reader(&chunks);
    Record record;
    qint64 recordStart = 0;
    qint64 endOfTest = -1;
    const RecordReader::Status first = reader.next(record);
    if (first != RecordReader::Status::Ok || !record.isHeader()) {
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
        recordStart = chunks.takenUpTo();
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
            break;
        }
        ended = record.holdsEot();
        if (!ended)
            read.test.questions.append(questionOf(record));
    }
    if (ended) {
        read.outcome = TestFileContent::Outcome::Complete;
        endOfTest = chunks.takenUpTo();
    }

    const FileFacts facts = scanFile(device, endOfTest, recordStart);
    if (read.outcome == TestFileContent::Outcome::Partial) {
        read.stopLine = facts.linesBeforeStop + 1;
        return read;
    }
    device.seek(endOfTest);
    QByteArray afterEnd = readBytes(device, std::numeric_limits<qint64>::max());
    readLinesAfterEnd(afterEnd, facts.utf8, facts.linesBeforeEnd + 1, read);
    if (keepOriginal) {
        device.seek(0);
        read.original.utf8 = facts.utf8;
        read.original.upToEnd = readBytes(device, endOfTest);
        read.original.afterEnd = std::move(afterEnd);
        read.original.content = read.test;
    }
    return read;
}

TestFileContent readTestContentFile(const QString &drivePath, bool keepOriginal)
{
    const auto device = platform::services().files->openRead(drivePath);
    if (!device) {
        TestFileContent read;
        read.outcome = TestFileContent::Outcome::Unreadable;
        return read;
    }
    if (!keepOriginal)
        return readTestContent(*device, false);
    // The editor holds the whole test anyway: read the bytes once and work on them in memory.
    QByteArray bytes = readBytes(*device, std::numeric_limits<qint64>::max());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readTestContent(buffer, true);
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
