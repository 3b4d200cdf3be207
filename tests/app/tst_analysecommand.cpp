// --analyse run as a teacher's script runs it: records written by the program's own results
// writer (in both character sets, a Random run's rows in another order, other tests, the
// self-test, an unfinished run and a second attempt among them), a class folder added for the
// run, and the file compared byte for byte.
#include "platform/HostPaths.h"
#include "results/ResultsWriter.h"
#include "support/ResultsRecords.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileWriting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quorvin;

namespace {

const QStringList States = {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado"};
const QStringList Capitals = {"Montgomery",  "Juneau",     "Phoenix",
                              "Little Rock", "Sacramento", "Denver"};

struct Run
{
    int exitCode = -1;
    QString err;
};

// The figures below were worked out apart from the program, from the rows' results: scores
// 83.33, 66.67, 83.33 and 66.67 (first attempts), the test's questions in the file's order,
// Colorado first.
const QByteArray FirstAttempts =
    "Test,Attempts,Mean %,Median %,Standard deviation %,Coefficient of internal consistency %,"
    "Error ratio %,Standard error %\r\n"
    "Capitals,4,75.00,75.00,9.62,-300.00,200.00,19.25\r\n"
    "\r\n"
    "Item,Stationary,Question,Correct Answer,Attempts,Facility %,Standard deviation %,"
    "Discrimination index %,Discriminative efficiency %,Flag\r\n"
    "1,The Capital of : ,Colorado,Denver,4,75.00,50.00,-87.04,-166.67,Check\r\n"
    "2,The Capital of : ,California,Sacramento,4,100.00,0.00,,,\r\n"
    "3,The Capital of : ,Arkansas,Little Rock,4,50.00,57.74,-70.71,-100.00,Check\r\n"
    "4,The Capital of : ,Arizona,Phoenix,4,50.00,57.74,,,\r\n"
    "5,The Capital of : ,Alaska,Juneau,4,100.00,0.00,,,\r\n"
    "6,The Capital of : ,Alabama,Montgomery,4,75.00,50.00,-33.33,-33.33,Check\r\n"
    "\r\n"
    "Item,Choice,Right,Times shown,Times chosen,Chosen %,Chosen when shown %\r\n"
    "1,Denver,Yes,4,3,75.00,75.00\r\n"
    "1,Montgomery,No,4,1,25.00,25.00\r\n"
    "1,Juneau,No,4,0,0.00,0.00\r\n"
    "1,Phoenix,No,4,0,0.00,0.00\r\n"
    "2,Sacramento,Yes,4,4,100.00,100.00\r\n"
    "2,Denver,No,4,0,0.00,0.00\r\n"
    "2,Juneau,No,4,0,0.00,0.00\r\n"
    "2,Montgomery,No,4,0,0.00,0.00\r\n"
    "3,Little Rock,Yes,4,2,50.00,50.00\r\n"
    "3,Sacramento,No,4,2,50.00,50.00\r\n"
    "3,Denver,No,4,0,0.00,0.00\r\n"
    "3,Montgomery,No,4,0,0.00,0.00\r\n"
    "4,Phoenix,Yes,4,2,50.00,50.00\r\n"
    "4,Little Rock,No,4,2,50.00,50.00\r\n"
    "4,Denver,No,4,0,0.00,0.00\r\n"
    "4,Sacramento,No,4,0,0.00,0.00\r\n"
    "5,Juneau,Yes,4,4,100.00,100.00\r\n"
    "5,Little Rock,No,4,0,0.00,0.00\r\n"
    "5,Phoenix,No,4,0,0.00,0.00\r\n"
    "5,Sacramento,No,4,0,0.00,0.00\r\n"
    "6,Montgomery,Yes,4,3,75.00,75.00\r\n"
    "6,Juneau,No,4,1,25.00,25.00\r\n"
    "6,Little Rock,No,4,0,0.00,0.00\r\n"
    "6,Phoenix,No,4,0,0.00,0.00\r\n";

class Place
{
public:
    Place() : m_previousDrive(qgetenv("QUORVIN_DRIVE_C"))
    {
        // The writer in this process and the program write and read the same drive c:.
        qputenv("QUORVIN_DRIVE_C", m_home.path().toLocal8Bit());
        QDir().mkpath(m_home.filePath(QStringLiteral("Test/Tests/Results")));
        QDir().mkpath(m_home.filePath(QStringLiteral("class/Results")));
        QDir().mkpath(m_home.filePath(QStringLiteral("work")));
    }
    ~Place() { qputenv("QUORVIN_DRIVE_C", m_previousDrive); }

    QString host(const QString &relative) const { return m_home.filePath(relative); }

    Run run(const QStringList &arguments) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QUORVIN_DRIVE_C"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), host(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), host(QStringLiteral("data")));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(host(QStringLiteral("work")));
        program.start(QStringLiteral(QUORVIN_EXECUTABLE), arguments);
        Run run;
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = program.exitCode();
        run.err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

    QByteArray read(const QString &relative) const
    {
        QFile file(host(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_home;
    QByteArray m_previousDrive;
};

// Writes one record with the program's results writer.
void writeRecord(const QString &folder, const QString &student, const QString &stamp,
                 const QString &answers, bool inReverse = false,
                 const QString &firstField = QStringLiteral("BOR"),
                 const QString &testName = QStringLiteral("Capitals"))
{
    results::ResultsRecord record;
    record.folder = folder;
    record.firstField = firstField;
    record.fileNamePrefix = firstField == u"BOR" ? QString() : QStringLiteral("Not Finished_");
    record.testName = testName;
    record.studentName = student;
    record.scoreText = QString::number(answers.count(u'C') * 100 / 6);
    record.stampText = stamp;
    record.rows = testing::capitalsRows(answers);
    if (inReverse) // a Random run asked them in another order
        std::reverse(record.rows.begin(), record.rows.end());
    QString error;
    QVERIFY2(results::appendResultsRecord(record, &error), qPrintable(error));
}

} // namespace

class AnalyseCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void analysisFile()
    {
        Place place;
        // The test, its questions in the other order than the records' first rows.
        testfiles::TestContent test;
        test.name = QStringLiteral("Capitals");
        for (qsizetype i = States.size() - 1; i >= 0; --i)
            test.questions.append(
                {QStringLiteral("The Capital of : "), States.at(i), Capitals.at(i), {}});
        QVERIFY(testfiles::writeTestContent(QStringLiteral("c:\\Test\\Tests\\Capitals.csv"), test));

        const QString results = QStringLiteral("c:\\Test\\Tests\\Results\\");
        writeRecord(results, "Ann", "11-5-2021_9 08 07_AM", "CCCWCC");
        writeRecord(results, "Ann", "11-6-2021_9 00 00_AM", "CCCCCC"); // her second attempt
        writeRecord(results, "Bo", "11-4-2021_2 00 00_PM", "WCWCCC", true);
        writeRecord(results, "Łukasz", "11-2-2021_8 00 00_AM", "CCWWCC"); // written in UTF-8
        writeRecord(results, "self finish", "11-8-2021_8 00 00_AM", "CCCCCC");
        writeRecord(results, "Dee", "11-8-2021_8 00 00_AM", "CC----", false, "6");
        writeRecord(results, "Eve", "11-8-2021_8 00 00_AM", "WWWWWW", false, "BOR", "Sums");
        const QString classFolder =
            platform::drivePathOfHost(place.host("class")) + QStringLiteral("\\Results\\");
        writeRecord(classFolder, "Cy", "11-3-2021_10 00 00_AM", "CCCCCW");

        // Cy's record is read only from the added folder.
        const Run run =
            place.run({"--analyse", "Capitals", "first.csv", "--folder", place.host("class")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(place.read("work/first.csv"), FirstAttempts);

        const Run all = place.run({"--analyse", "Capitals", "all.csv", "--all-attempts"});
        QCOMPARE(all.exitCode, 0);
        const QList<QByteArray> lines = place.read("work/all.csv").split('\n');
        QCOMPARE(lines.value(1), QByteArray("Capitals,4,79.17,75.00,15.96,0.00,100.00,15.96\r"));
        // Ann's second attempt, all right, counts: California and Alaska stay at 100.
        QVERIFY(lines.contains("1,The Capital of : ,Colorado,Denver,4,100.00,0.00,,,\r"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no record of the test")
            << QStringList{"--analyse", "Nothing", "out.csv"} << 1
            << "no finished record of the test Nothing was found";
        QTest::newRow("no file named") << QStringList{"--analyse", "Capitals"} << 2
                                       << "--analyse needs a test's name and a file to write";
        QTest::newRow("an unknown word")
            << QStringList{"--analyse", "Capitals", "out.csv", "--all"} << 2
            << "--analyse needs a test's name and a file to write";
        QTest::newRow("a folder that is not there")
            << QStringList{"--analyse", "Capitals", "out.csv", "--folder", "missing"} << 2
            << "--folder missing: no such folder";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Place place;
        const Run run = place.run(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(place.host("work/out.csv")));
    }
};

QTEST_GUILESS_MAIN(AnalyseCommandTest)
#include "tst_analysecommand.moc"
