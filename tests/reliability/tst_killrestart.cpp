// A run killed at any moment loses no confirmed answer. A child program (kill_child) takes a
// test as a scripted student and is killed with SIGKILL at many different moments: while a
// question waits, in the delay after a confirmation, while the journal or the finished record
// is being written. A second child starts the program afresh, takes up the run it offers and
// finishes it with answers of another habit. Exactly one finished record must then hold every
// answer the first child confirmed before the kill and the second child's answers for the rest,
// each row equal to the row of an uninterrupted run with the same answer; a kill before START
// leaves nothing to take up.
#include "platform/RegionalForms.h"
#include "results/ResultsReader.h"
#include "results/StampReading.h"

#include <QBuffer>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace quorvin;

namespace {

struct ChildRun
{
    QStringList lines;
    bool killed = false;
};

QProcessEnvironment childEnvironment(const QTemporaryDir &home, int seed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVIN_DRIVE_C"), home.filePath(QStringLiteral("c")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("KILL_SEED"), QString::number(seed));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs the child in `mode`; with killAfterLine >= 0 it is killed killDelayMs after it said that
// many lines (counting from 0), else it runs to its end.
ChildRun runChild(const QTemporaryDir &home, const QStringList &arguments, int seed,
                  int killAfterLine = -1, int killDelayMs = 0)
{
    ChildRun run;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home, seed));
    child.start(QStringLiteral(KILL_CHILD), arguments);
    if (!child.waitForStarted())
        return run;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(50);
        pending += child.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            run.lines << QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
        }
        if (killAfterLine >= 0 && run.lines.size() > killAfterLine) {
            QThread::msleep(ulong(killDelayMs));
            child.kill(); // SIGKILL
            child.waitForFinished();
            run.killed = child.exitStatus() == QProcess::CrashExit;
            // What it said before the kill and was not read yet.
            pending += child.readAllStandardOutput();
            for (const QByteArray &line : pending.split('\n'))
                if (!line.isEmpty())
                    run.lines << QString::fromUtf8(line);
            return run;
        }
    }
    child.waitForFinished();
    pending += child.readAllStandardOutput();
    for (const QByteArray &line : pending.split('\n'))
        if (!line.isEmpty())
            run.lines << QString::fromUtf8(line);
    return run;
}

// Every finished record under the home's drive c:, each as its rows' texts.
QList<QStringList> finishedRecords(const QTemporaryDir &home)
{
    QList<QStringList> records;
    QDirIterator files(home.filePath(QStringLiteral("c")), {QStringLiteral("*.csv")}, QDir::Files,
                       QDirIterator::Subdirectories);
    const platform::RegionalForms forms(QLocale::c());
    const results::StampReader stamps(forms);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.contains(QStringLiteral("/Results/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        results::ResultsReader reader(&file, stamps);
        results::StoredRecord record;
        QString problem;
        while (reader.next(record, problem) == results::ResultsReader::Outcome::Record) {
            if (!record.finished)
                continue;
            QStringList rows;
            for (qsizetype row = 0; row < record.rows.count(); ++row) {
                QStringList fields;
                for (int column = 0; column < results::RowColumnCount; ++column)
                    fields << record.rows.text(row, column);
                rows << fields.join(u'|');
            }
            records << rows;
        }
    }
    return records;
}

// The first position a line "<word> p" names, or `none`.
int firstPosition(const QStringList &lines, const QString &word, int none)
{
    for (const QString &line : lines) {
        if (line.startsWith(word + u' '))
            return line.mid(word.size() + 1).toInt();
    }
    return none;
}

// One past the last position a line "confirmed p" names; 0 when none does.
int confirmedCount(const QStringList &lines)
{
    int count = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("confirmed ")))
            count = qMax(count, line.mid(10).toInt() + 1);
    }
    return count;
}

} // namespace

class KillRestartTest : public QObject
{
    Q_OBJECT

    QStringList m_firstHabit;  // the rows of an uninterrupted run answered with habit 1
    QStringList m_secondHabit; // and with habit 2
    int m_childLines = 0;      // the lines an uninterrupted child says

    QStringList uninterrupted(int habit, int *lines)
    {
        QTemporaryDir home;
        const ChildRun whole = runChild(home, {QStringLiteral("take"), QString::number(habit)}, 0);
        *lines = int(whole.lines.size());
        if (whole.lines.value(*lines - 1) != u"finished")
            return {};
        const QList<QStringList> records = finishedRecords(home);
        // Nothing is left to take up after a run that finished.
        if (runChild(home, {QStringLiteral("resume")}, 0).lines !=
            QStringList{QStringLiteral("nothing")})
            return {};
        return records.size() == 1 ? records.first() : QStringList{};
    }

private Q_SLOTS:
    void initTestCase()
    {
        int lines = 0;
        m_firstHabit = uninterrupted(1, &m_childLines);
        m_secondHabit = uninterrupted(2, &lines);
        QCOMPARE(m_firstHabit.size(), 8);
        QCOMPARE(m_secondHabit.size(), 8);
        QVERIFY2(m_firstHabit != m_secondHabit, "the two habits must answer differently");
    }

    // Each row kills the child after one of its steps, at a delay of its own; the rows walk
    // through every step of the run, and the delays move the kill across the step's work.
    void killedAtAnyMomentLosesNoConfirmedAnswer_data()
    {
        QTest::addColumn<int>("afterLine");
        QTest::addColumn<int>("delayMs");
        for (int line = 0; line < m_childLines; ++line) {
            for (const int delay : {0, 3, 9}) {
                QTest::addRow("after line %d, %d ms", line, delay) << line << delay;
            }
        }
    }

    void killedAtAnyMomentLosesNoConfirmedAnswer()
    {
        QFETCH(int, afterLine);
        QFETCH(int, delayMs);
        QTemporaryDir home;
        const int seed = afterLine * 7 + delayMs;
        const ChildRun taking = runChild(home, {QStringLiteral("take")}, seed, afterLine, delayMs);
        QVERIFY(taking.lines.size() > afterLine);
        const ChildRun resuming = runChild(home, {QStringLiteral("resume")}, seed);
        QVERIFY2(!resuming.lines.isEmpty(), "the program did not start again");
        const QList<QStringList> records = finishedRecords(home);
        const int confirmed = confirmedCount(taking.lines);
        if (resuming.lines.first() == u"nothing" && records.isEmpty()) {
            // Killed before START: nothing was confirmed, nothing is offered.
            QCOMPARE(confirmed, 0);
            return;
        }
        if (resuming.lines.first() != u"nothing")
            QCOMPARE(resuming.lines.last(), QStringLiteral("finished"));
        // The second child goes on where the journal says; nothing it was told of is lost.
        const int goesOnAt = firstPosition(resuming.lines, QStringLiteral("asked"), 8);
        QVERIFY2(goesOnAt >= confirmed,
                 qPrintable(QStringLiteral("%1 answers were confirmed, the run went on at %2")
                                .arg(confirmed)
                                .arg(goesOnAt)));
        QStringList expected;
        for (int p = 0; p < 8; ++p)
            expected << (p < goesOnAt ? m_firstHabit : m_secondHabit).at(p);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first(), expected);
    }
};

QTEST_GUILESS_MAIN(KillRestartTest)
#include "tst_killrestart.moc"
