// The run journal as bytes: what is written reads back the same, and bytes that are no usable
// journal are refused with their reason.
#include "platform/FileText.h"
#include "results/RunJournal.h"
#include "support/ResultsRecords.h"

#include <QTest>

using namespace quorvin;
using namespace quorvin::results;
using namespace quorvin::testing;

Q_DECLARE_METATYPE(quorvin::results::RunJournal)

namespace {

const QString Stamp = QStringLiteral("11-5-2021_9 05 30_AM");

QString text(const QByteArray &bytes)
{
    return platform::FileText::decode(bytes);
}

// A run of "Capitals" saved with its first questions answered ("C" right, "W" wrong).
QString unfinishedRecord(const QString &marks, const QString &student = "Ann Lee")
{
    return text(recordBytes("6", marks.isEmpty() ? QString() : QStringLiteral("50"), student, Stamp,
                            "Capitals", capitalsRows(marks.leftJustified(6, u'-'))));
}

RunJournal running(const QString &marks)
{
    RunJournal journal;
    journal.testFile = QStringLiteral("c:\\Test\\Tests\\Capitals.txt");
    journal.testsFolder = QStringLiteral("c:\\Test\\Tests");
    journal.recordText = unfinishedRecord(marks);
    return journal;
}

RunJournal finishing()
{
    RunJournal journal = running("CWCWCW");
    journal.phase = RunJournal::Phase::Finishing;
    journal.recordFile = QStringLiteral(
        "c:\\Test\\Tests\\Results\\Capitals_Ann Lee_50 percent_11-5-2021_9 05 30_AM_Results.csv");
    journal.stampText = Stamp;
    journal.recordText = text(capitalsRecord("Ann Lee", Stamp, "CWCWCW"));
    return journal;
}

JournalReading read(const QByteArray &bytes)
{
    const platform::RegionalForms forms(QLocale::c());
    const StampReader stamps(forms);
    return readJournal(bytes, stamps);
}

// The bytes of a good running journal with one line replaced (or removed when `by` is empty).
QByteArray withLine(const QByteArray &line, const QByteArray &by)
{
    QByteArray bytes = journalBytes(running("CW"));
    const qsizetype at = bytes.indexOf(line);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, line.size() + 1, by.isEmpty() ? QByteArray() : by + '\n');
}

} // namespace

class RunJournalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<RunJournal>("journal");
        QTest::addColumn<int>("firstUnanswered"); // -1: finishing, no run to take up

        QTest::newRow("started, nothing answered") << running("") << 0;
        QTest::newRow("two answered") << running("CW") << 2;
        QTest::newRow("all but the last") << running("CWCWC") << 5;

        RunJournal exam = running("C");
        exam.exam = {20, 6, true};
        exam.secondsLeft = 1199;
        QTest::newRow("an exam with its time left") << exam << 1;

        RunJournal odd = running("W");
        odd.testFile = QStringLiteral("c:\\Test\\Tests\\100% sure\r\nline 2\\Prüfung ä.txt");
        odd.testsFolder = QStringLiteral("c:\\Test\\Tests\\100% sure\r\nline 2");
        QTest::newRow("%, CR, LF and accents in a path") << odd << 1;

        RunJournal accents = running("CC");
        accents.recordText = unfinishedRecord("CC", QStringLiteral("Zoë Ünal"));
        QTest::newRow("a name beyond ASCII") << accents << 2;

        QTest::newRow("finishing") << finishing() << -1;
    }
    void roundTrip()
    {
        QFETCH(RunJournal, journal);
        QFETCH(int, firstUnanswered);
        const QByteArray bytes = journalBytes(journal);
        QVERIFY(bytes.startsWith(QByteArray(RunJournalFormat) + '\n'));
        const JournalReading reading = read(bytes);
        QCOMPARE(reading.problem, QString());
        QVERIFY(reading.journal.has_value());
        QCOMPARE(*reading.journal, journal);
        if (firstUnanswered < 0) {
            QVERIFY(reading.run.questions.isEmpty());
        } else {
            QCOMPARE(reading.run.questions.size(), 6);
            QCOMPARE(reading.run.unanswered().value(0), firstUnanswered);
            QCOMPARE(reading.run.answered(), firstUnanswered);
            QCOMPARE(reading.run.testName, QStringLiteral("Capitals"));
            QCOMPARE(reading.run.stampText, Stamp);
        }
    }

    // Bytes that are no journal the program can use: refused, with a reason that names it.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        const QByteArray good = journalBytes(running("CW"));
        QTest::newRow("empty") << QByteArray() << "no run journal";
        QTest::newRow("another file") << QByteArray("BOR,50 %,Ann\r\n") << "no run journal";
        QByteArray later = good;
        later.replace("journal 1\n", "journal 2\n");
        QTest::newRow("a later version") << later << "another format (2)";
        QTest::newRow("cut in the keys") << good.left(good.indexOf("phase=")) << "ends before";
        QTest::newRow("cut in the record") << good.left(good.size() - 10) << "cut short";
        QByteArray latin1 = good;
        latin1.replace("tests-folder=c:", "tests-folder=\xe9:");
        QTest::newRow("not UTF-8") << latin1 << "not UTF-8";
        QTest::newRow("a key missing")
            << withLine("seconds-left=0", {}) << "seconds-left is missing";
        QTest::newRow("a key twice")
            << withLine("phase=running", "phase=running\nphase=running") << "phase comes twice";
        QTest::newRow("an unknown key")
            << withLine("phase=running", "phase=running\ncolour=red") << "colour is unknown";
        QTest::newRow("no key") << withLine("phase=running", "=running") << "no key and value";
        QTest::newRow("an unknown phase")
            << withLine("phase=running", "phase=paused") << "paused is no phase";
        QTest::newRow("a time limit out of range")
            << withLine("time-limit-minutes=0", "time-limit-minutes=601") << "601 is no time limit";
        QTest::newRow("a signed number")
            << withLine("questions-drawn=0", "questions-drawn=+6") << "+6 is no number";
        QTest::newRow("feedback neither")
            << withLine("feedback-at-end=0", "feedback-at-end=yes") << "neither 0 nor 1";
        QTest::newRow("more time than the limit")
            << withLine("seconds-left=0", "seconds-left=1") << "no number of seconds left";
        QTest::newRow("a running journal naming a file")
            << withLine("phase=running", "phase=running\nstamp=x") << "belongs to a finishing";

        QByteArray all = journalBytes(running("CWCWCW"));
        QTest::newRow("nothing left to ask") << all << "no unanswered question";
        QByteArray gap = journalBytes(running(""));
        gap.replace(gap.indexOf("\r\n2,,"), 5, "\r\n2,Wrong,");
        QTest::newRow("an answer after a gap") << gap << "after an unanswered";

        RunJournal finishedAsRunning = finishing();
        finishedAsRunning.phase = RunJournal::Phase::Running;
        QByteArray asRunning = journalBytes(finishedAsRunning);
        QTest::newRow("running with a finished record") << asRunning << "0 unfinished records";

        RunJournal unfinishedAsFinishing = finishing();
        unfinishedAsFinishing.recordText = unfinishedRecord("CW");
        QTest::newRow("finishing with an unfinished record")
            << journalBytes(unfinishedAsFinishing) << "not a finished record";
        RunJournal otherStamp = finishing();
        otherStamp.stampText = QStringLiteral("11-5-2021_9 05 31_AM");
        QTest::newRow("finishing, another stamp") << journalBytes(otherStamp) << "stamp";
        RunJournal twoRecords = finishing();
        twoRecords.recordText += twoRecords.recordText;
        QTest::newRow("finishing, two records") << journalBytes(twoRecords) << "more than one";
        RunJournal noFile = finishing();
        noFile.recordFile.clear();
        QTest::newRow("finishing, no file") << journalBytes(noFile) << "names no results file";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const JournalReading reading = read(bytes);
        QVERIFY(!reading.journal.has_value());
        QVERIFY2(reading.problem.contains(reason), qPrintable(reading.problem));
    }
};

QTEST_GUILESS_MAIN(RunJournalTest)
#include "tst_runjournal.moc"
