#include "results/ResultsReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quorvin::results {
namespace {

// Enough for any first line or row, however many commas its texts hold.
constexpr qsizetype MaxLineFields = 64;

bool isWhole(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isHeaderLine(const QList<QString> &fields, qsizetype count)
{
    return count == RowColumnCount && fields == rowColumnNames();
}

bool isEndLine(const QList<QString> &fields, qsizetype count)
{
    return count == 1 && fields.first() == u"EOR";
}

bool isFinishedStart(const QList<QString> &fields)
{
    return fields.first() == u"BOR";
}

// An unfinished record begins with the number of questions (empty before any test was
// loaded) and the four fields after it; only the header line after it tells it from a row.
bool mayBeUnfinishedStart(const QList<QString> &fields, qsizetype count)
{
    return count >= 5 && (fields.first().isEmpty() || isWhole(fields.first()));
}

QString joined(const QList<QString> &fields, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            text += QLatin1Char(',');
        text += fields.at(i);
    }
    return text;
}

// "83.33 %" -> 83.33; a decimal comma is read too, as the writer takes the user's separator.
std::optional<double> scoreOf(QString text, bool &isNumber)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    text = text.trimmed();
    isNumber = true;
    if (text.isEmpty())
        return std::nullopt; // saved before any answer was confirmed
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        isNumber = false;
        return std::nullopt;
    }
    return value;
}

} // namespace

ResultsReader::ResultsReader(QIODevice *device, const StampReader &stamps)
    : m_reader(device), m_stamps(stamps)
{}

ResultsReader::Take ResultsReader::take(Line &line)
{
    if (!m_pending.isEmpty()) {
        line = m_pending.takeFirst();
        return Take::Line;
    }
    if (m_cutShort)
        return Take::End;
    switch (m_reader.nextLine(line.fields, line.count, MaxLineFields)) {
    case testfiles::RecordReader::Status::Ok:
        return Take::Line;
    case testfiles::RecordReader::Status::EndOfData:
        return Take::End;
    case testfiles::RecordReader::Status::Incomplete:
        break;
    }
    // Cut short inside a field: nothing after it can be read.
    m_cutShort = true;
    return Take::CutShort;
}

ResultsReader::Outcome ResultsReader::next(StoredRecord &record, QString &problem)
{
    m_problem = Problem::Other;
    Line &first = m_line;
    switch (take(first)) {
    case Take::End:
        return Outcome::End;
    case Take::CutShort:
        m_problem = Problem::CutShort;
        problem = QCoreApplication::translate("quorvin::results::ResultsReader", "cut short");
        return Outcome::Broken;
    case Take::Line:
        break;
    }
    const bool finished = isFinishedStart(first.fields);
    if (!finished && !mayBeUnfinishedStart(first.fields, first.count)) {
        putBack(first);
        return passOverStrayLines(problem);
    }

    const Line start = first;
    // A record that turns out broken still says, where it can, whose and which it was.
    const auto firstLineOfBroken = [&] {
        record = StoredRecord();
        record.finished = finished;
        QString ignored;
        readFirstLine(start, record, ignored);
    };
    Line header;
    switch (take(header)) {
    case Take::End:
    case Take::CutShort:
        firstLineOfBroken();
        m_problem = Problem::CutShort;
        problem = QCoreApplication::translate("quorvin::results::ResultsReader", "cut short");
        return Outcome::Broken;
    case Take::Line:
        break;
    }
    if (!isHeaderLine(header.fields, header.count)) {
        putBack(header);
        if (!finished) {
            putBack(start);
            return passOverStrayLines(problem);
        }
        problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                              "no header line after BOR");
        return Outcome::Broken;
    }

    record = StoredRecord();
    record.finished = finished;
    const Outcome body = readBody(record, problem);
    if (body != Outcome::Record) {
        firstLineOfBroken();
        return body;
    }
    return readFirstLine(start, record, problem) ? Outcome::Record : Outcome::Broken;
}

ResultsReader::Outcome ResultsReader::passOverStrayLines(QString &problem)
{
    // Lines up to the next record's first line (or the end) are passed over together.
    problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                          "lines that belong to no record (no BOR)");
    Line line;
    for (;;) {
        switch (take(line)) {
        case Take::End:
        case Take::CutShort:
            return Outcome::Broken;
        case Take::Line:
            break;
        }
        if (isFinishedStart(line.fields)) {
            putBack(line);
            return Outcome::Broken;
        }
        if (mayBeUnfinishedStart(line.fields, line.count)) {
            Line after;
            if (take(after) == Take::Line) {
                putBack(after);
                if (isHeaderLine(after.fields, after.count)) {
                    putBack(line);
                    return Outcome::Broken;
                }
            }
        }
    }
}

ResultsReader::Outcome ResultsReader::readBody(StoredRecord &record, QString &problem)
{
    Line &line = m_line;
    bool brokenRow = false;
    Line oddLine; // the last line of other than ten fields: it may begin the next record
    bool lastWasOdd = false;
    // A row of more than ten fields, from before fields holding a comma were quoted: taken
    // once the next line shows it does not begin another record.
    bool oldRowPending = false;
    const auto takeOldRow = [&] {
        if (oldRowPending)
            record.rows.appendUnreadable(oddLine.fields.at(QuestionNumberColumn),
                                         oddLine.fields.at(ResultColumn));
        oldRowPending = false;
    };
    for (;;) {
        switch (take(line)) {
        case Take::End:
        case Take::CutShort:
            m_problem = Problem::CutShort;
            problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                                  "cut short (no EOR)");
            return Outcome::Broken;
        case Take::Line:
            break;
        }
        if (isEndLine(line.fields, line.count))
            break;
        if (isFinishedStart(line.fields)) {
            putBack(line);
            m_problem = Problem::CutShort;
            problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                                  "a record without EOR");
            return Outcome::Broken;
        }
        if (lastWasOdd && isHeaderLine(line.fields, line.count)) {
            // An unfinished record began on the line before.
            putBack(line);
            putBack(oddLine);
            m_problem = Problem::CutShort;
            problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                                  "a record without EOR");
            return Outcome::Broken;
        }
        takeOldRow();
        if (line.count != RowColumnCount) {
            if (line.count > RowColumnCount && isWhole(line.fields.at(QuestionNumberColumn)))
                oldRowPending = true;
            else
                brokenRow = true;
            lastWasOdd = true;
            oddLine = line;
            continue;
        }
        lastWasOdd = false;
        record.rows.append(line.fields);
    }
    takeOldRow();
    if (brokenRow) {
        m_problem = Problem::RowWithoutTenFields;
        problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                              "a row without ten fields");
        return Outcome::Broken;
    }
    return Outcome::Record;
}

bool ResultsReader::readFirstLine(const Line &first, StoredRecord &record, QString &problem) const
{
    // The marker, the score, the student, the date-time text and the test, joined by
    // commas; a decimal comma, or a comma in a name, makes more fields. The score ends at
    // the field ending in "%", and the date-time text is the field that reads as a date.
    const QList<QString> &fields = first.fields;
    const qsizetype count = std::min(first.count, qsizetype(fields.size()));
    if (count < 5) {
        problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                              "a first line without five fields");
        return false;
    }
    qsizetype scoreEnd = 2;
    if (!fields.at(1).endsWith(QLatin1Char('%')) && count > 5 &&
        fields.at(2).endsWith(QLatin1Char('%')))
        scoreEnd = 3;
    record.scoreText = joined(fields, 1, scoreEnd);
    if (record.scoreText.endsWith(QLatin1Char('%')))
        record.scoreText.chop(1);
    record.scoreText = record.scoreText.trimmed();
    bool isNumber = true;
    record.score = scoreOf(record.scoreText, isNumber);
    if (!isNumber) {
        problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                              "a score that is not a number");
        return false;
    }
    for (qsizetype stamp = scoreEnd + 1; stamp + 1 < count; ++stamp) {
        if (const auto moment = m_stamps.read(fields.at(stamp))) {
            record.student = joined(fields, scoreEnd, stamp);
            record.stampText = fields.at(stamp);
            record.stamp = *moment;
            record.testName = joined(fields, stamp + 1, count);
            return true;
        }
    }
    problem = QCoreApplication::translate("quorvin::results::ResultsReader",
                                          "a date and time that is not a date");
    return false;
}

} // namespace quorvin::results
