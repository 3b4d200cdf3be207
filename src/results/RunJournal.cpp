#include "results/RunJournal.h"

#include "platform/FileText.h"
#include "results/ResultsReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMap>

namespace quorvin::results {
namespace {

const QByteArray FormatPrefix = QByteArrayLiteral("Quorvin run journal ");

namespace Key {
const QString TestFile = QStringLiteral("test-file");
const QString TestsFolder = QStringLiteral("tests-folder");
const QString TimeLimit = QStringLiteral("time-limit-minutes");
const QString QuestionsDrawn = QStringLiteral("questions-drawn");
const QString FeedbackAtEnd = QStringLiteral("feedback-at-end");
const QString SecondsLeft = QStringLiteral("seconds-left");
const QString Phase = QStringLiteral("phase");
const QString RecordFile = QStringLiteral("record-file");
const QString Stamp = QStringLiteral("stamp");
} // namespace Key

const QString Running = QStringLiteral("running");
const QString Finishing = QStringLiteral("finishing");
const QString RecordEnd = QStringLiteral("EOR\r\n");

QByteArray escaped(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('%', "%25").replace('\r', "%0D").replace('\n', "%0A");
    return bytes;
}

// A whole number of at least 0 written the way journalBytes writes it (no sign, no blanks).
std::optional<int> count(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || text != QString::number(value))
        return std::nullopt;
    return value;
}

JournalReading refused(const QString &problem)
{
    JournalReading reading;
    reading.problem = problem;
    return reading;
}

// The one finished record of a finishing journal, with the stamp its keys name.
QString finishedRecordProblem(const RunJournal &journal, const StampReader &stamps)
{
    QByteArray bytes = journal.recordText.toUtf8();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ResultsReader reader(&device, stamps);
    StoredRecord record;
    QString problem;
    if (reader.next(record, problem) != ResultsReader::Outcome::Record)
        return QCoreApplication::translate("quorvin::results::RunJournal",
                                           "its record cannot be read (%1)")
            .arg(problem);
    if (!record.finished)
        return QCoreApplication::translate("quorvin::results::RunJournal",
                                           "its record is not a finished record");
    if (record.stampText != journal.stampText)
        return QCoreApplication::translate("quorvin::results::RunJournal",
                                           "its record's stamp is not the one it names");
    StoredRecord more;
    if (reader.next(more, problem) != ResultsReader::Outcome::End)
        return QCoreApplication::translate("quorvin::results::RunJournal",
                                           "it holds more than one record");
    return QString();
}

// The one unfinished record of a running journal, as a run that can be taken up again.
QString unfinishedRecordProblem(const RunJournal &journal, const StampReader &stamps,
                                ResumableRun &run)
{
    QByteArray bytes = journal.recordText.toUtf8();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const QList<UnfinishedRecord> records = readUnfinishedRecords(&device, stamps);
    if (records.size() != 1)
        return QCoreApplication::translate("quorvin::results::RunJournal",
                                           "it holds %1 unfinished records, not one")
            .arg(records.size());
    if (!records.first().canResume())
        return refusalText(records.first());
    run = records.first().run;
    return QString();
}

} // namespace

QByteArray journalBytes(const RunJournal &journal)
{
    QByteArray bytes = QByteArray(RunJournalFormat) + '\n';
    const auto line = [&bytes](const QString &key, const QString &value) {
        bytes += key.toUtf8() + '=' + escaped(value) + '\n';
    };
    line(Key::TestFile, journal.testFile);
    line(Key::TestsFolder, journal.testsFolder);
    line(Key::TimeLimit, QString::number(journal.exam.timeLimitMinutes));
    line(Key::QuestionsDrawn, QString::number(journal.exam.questionsDrawn));
    line(Key::FeedbackAtEnd,
         journal.exam.feedbackAtEnd ? QStringLiteral("1") : QStringLiteral("0"));
    line(Key::SecondsLeft, QString::number(journal.secondsLeft));
    const bool finishing = journal.phase == RunJournal::Phase::Finishing;
    line(Key::Phase, finishing ? Finishing : Running);
    if (finishing) {
        line(Key::RecordFile, journal.recordFile);
        line(Key::Stamp, journal.stampText);
    }
    bytes += '\n';
    bytes += journal.recordText.toUtf8();
    return bytes;
}

JournalReading readJournal(const QByteArray &bytes, const StampReader &stamps)
{
    qsizetype at = bytes.indexOf('\n');
    if (at < 0 || !bytes.startsWith(FormatPrefix))
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "it is no run journal"));
    if (bytes.left(at) != RunJournalFormat)
        return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                   "it is written in another format (%1)")
                           .arg(QString::fromUtf8(bytes.left(at).mid(FormatPrefix.size()))));
    if (!platform::FileText::isValidUtf8(bytes))
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "it is not UTF-8 text"));

    // The key lines, up to the empty line before the record.
    QMap<QString, QString> values;
    for (;;) {
        const qsizetype start = at + 1;
        at = bytes.indexOf('\n', start);
        if (at < 0)
            return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                       "it ends before its record"));
        const QByteArray text = bytes.mid(start, at - start);
        if (text.isEmpty())
            break;
        const qsizetype equals = text.indexOf('=');
        if (equals <= 0)
            return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                       "a line is no key and value: %1")
                               .arg(QString::fromUtf8(text)));
        const QString key = QString::fromUtf8(text.left(equals));
        if (values.contains(key))
            return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                       "the key %1 comes twice")
                               .arg(key));
        values.insert(key,
                      QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(equals + 1))));
    }

    const QStringList known = {Key::TestFile,       Key::TestsFolder,   Key::TimeLimit,
                               Key::QuestionsDrawn, Key::FeedbackAtEnd, Key::SecondsLeft,
                               Key::Phase,          Key::RecordFile,    Key::Stamp};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!known.contains(it.key()))
            return refused(
                QCoreApplication::translate("quorvin::results::RunJournal", "the key %1 is unknown")
                    .arg(it.key()));
    }
    for (const QString &key : {Key::TestFile, Key::TestsFolder, Key::TimeLimit, Key::QuestionsDrawn,
                               Key::FeedbackAtEnd, Key::SecondsLeft, Key::Phase}) {
        if (!values.contains(key))
            return refused(
                QCoreApplication::translate("quorvin::results::RunJournal", "the key %1 is missing")
                    .arg(key));
    }

    RunJournal journal;
    journal.testFile = values.value(Key::TestFile);
    journal.testsFolder = values.value(Key::TestsFolder);
    const std::optional<int> timeLimit = count(values.value(Key::TimeLimit));
    if (!timeLimit || (*timeLimit != 0 && !testfiles::isTimeLimit(*timeLimit)))
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "%1 is no time limit")
                .arg(values.value(Key::TimeLimit)));
    journal.exam.timeLimitMinutes = *timeLimit;
    const std::optional<int> drawn = count(values.value(Key::QuestionsDrawn));
    if (!drawn)
        return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                   "%1 is no number of questions")
                           .arg(values.value(Key::QuestionsDrawn)));
    journal.exam.questionsDrawn = *drawn;
    const QString feedback = values.value(Key::FeedbackAtEnd);
    if (feedback != u"0" && feedback != u"1")
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "%1 is neither 0 nor 1")
                .arg(feedback));
    journal.exam.feedbackAtEnd = feedback == u"1";
    const std::optional<int> secondsLeft = count(values.value(Key::SecondsLeft));
    if (!secondsLeft || *secondsLeft > journal.exam.timeLimitMinutes * 60)
        return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                   "%1 is no number of seconds left")
                           .arg(values.value(Key::SecondsLeft)));
    journal.secondsLeft = *secondsLeft;

    const QString phase = values.value(Key::Phase);
    if (phase == Finishing)
        journal.phase = RunJournal::Phase::Finishing;
    else if (phase != Running)
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "%1 is no phase of a run")
                .arg(phase));
    const bool finishing = journal.phase == RunJournal::Phase::Finishing;
    for (const QString &key : {Key::RecordFile, Key::Stamp}) {
        if (values.contains(key) != finishing)
            return refused(
                finishing ? QCoreApplication::translate("quorvin::results::RunJournal",
                                                        "the key %1 is missing")
                                .arg(key)
                          : QCoreApplication::translate("quorvin::results::RunJournal",
                                                        "the key %1 belongs to a finishing run")
                                .arg(key));
    }
    journal.recordFile = values.value(Key::RecordFile);
    journal.stampText = values.value(Key::Stamp);
    if (finishing && journal.recordFile.isEmpty())
        return refused(QCoreApplication::translate("quorvin::results::RunJournal",
                                                   "it names no results file"));

    journal.recordText = QString::fromUtf8(bytes.mid(at + 1));
    if (!journal.recordText.endsWith(RecordEnd))
        return refused(
            QCoreApplication::translate("quorvin::results::RunJournal", "its record is cut short"));

    JournalReading reading;
    reading.problem = finishing ? finishedRecordProblem(journal, stamps)
                                : unfinishedRecordProblem(journal, stamps, reading.run);
    if (reading.problem.isEmpty())
        reading.journal = journal;
    return reading;
}

} // namespace quorvin::results
