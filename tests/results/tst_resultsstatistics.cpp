// What the results window works out from records: the most missed questions, the scores
// over time, the questions of a practice test and the summary for a spreadsheet.
#include "platform/FileText.h"
#include "results/PracticeTest.h"
#include "results/ResultsReader.h"
#include "results/ResultsStatistics.h"
#include "results/SummaryCsv.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"

#include <QBuffer>
#include <QTest>

using namespace quorvin;
using namespace quorvin::results;
using namespace quorvin::testing;

namespace {

// A record of "Capitals" by the letters of capitalsRows, at the given day of November 2021.
StoredRecord capitals(const QString &student, const QString &results, int day = 5,
                      bool finished = true)
{
    const QString stamp = QStringLiteral("11-%1-2021_9 08 07_AM").arg(day);
    QByteArray bytes =
        finished ? capitalsRecord(student, stamp, results)
                 : recordBytes("6", "50", student, stamp, "Capitals", capitalsRows(results));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const StampReader stamps{platform::RegionalForms(QLocale::c())};
    ResultsReader reader(&buffer, stamps);
    StoredRecord record;
    QString problem;
    if (reader.next(record, problem) != ResultsReader::Outcome::Record)
        qFatal("a test record did not read: %s", qPrintable(problem));
    return record;
}

QList<const StoredRecord *> pointers(const QList<StoredRecord> &records)
{
    QList<const StoredRecord *> list;
    for (const StoredRecord &record : records)
        list << &record;
    return list;
}

// "Alaska 2/3" for each question: fluid part, misses of asked.
QStringList missedText(const QList<MissedQuestion> &questions)
{
    QStringList lines;
    for (const MissedQuestion &question : questions)
        lines << QStringLiteral("%1 %2/%3")
                     .arg(question.question)
                     .arg(question.missed)
                     .arg(question.asked);
    return lines;
}

} // namespace

class ResultsStatisticsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missed_data()
    {
        QTest::addColumn<QStringList>("finished");   // capitalsRows letters, one record each
        QTest::addColumn<QStringList>("unfinished"); // the same for unfinished records
        QTest::addColumn<QStringList>("missed");
        QTest::newRow("no records") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("one record: the missed one first, then in order asked")
            << QStringList{"CCCWCC"} << QStringList{}
            << QStringList{"Arkansas 1/1", "Alabama 0/1",    "Alaska 0/1",
                           "Arizona 0/1",  "California 0/1", "Colorado 0/1"};
        QTest::newRow("most misses first, then the larger share")
            << QStringList{"WWCCCC", "WCCCCC", "CWCCCC"} << QStringList{"-C----"}
            << QStringList{"Alabama 2/3",  "Alaska 2/4",     "Arizona 0/3",
                           "Arkansas 0/3", "California 0/3", "Colorado 0/3"};
        QTest::newRow("questions not answered are not asked")
            << QStringList{} << QStringList{"CW----"} << QStringList{"Alaska 1/1", "Alabama 0/1"};
        QTest::newRow("questions the time ran out on are not asked")
            << QStringList{"CWTTTT", "TTTTTW"} << QStringList{}
            << QStringList{"Alaska 1/1", "Colorado 1/1", "Alabama 0/1"};
    }

    void missed()
    {
        QFETCH(QStringList, finished);
        QFETCH(QStringList, unfinished);
        QFETCH(QStringList, missed);
        QList<StoredRecord> records;
        for (const QString &letters : finished)
            records << capitals("Ann", letters);
        for (const QString &letters : unfinished)
            records << capitals("Ann", letters, 5, false);
        QCOMPARE(missedText(missedQuestions(pointers(records))), missed);
    }

    void missedKeepsStationaryParts()
    {
        // The same fluid part under two stationary parts is two questions.
        StoredRecord record = capitals("Ann", "WWCCCC");
        QList<QString> row{"7", "Wrong", "The State of : ", "Alabama", "x", "y", "a", "b",
                           "c", "d"};
        record.rows.append(row);
        const QList<MissedQuestion> questions = missedQuestions({&record});
        QCOMPARE(questions.size(), 7);
        QCOMPARE(questions.at(0).stationary, QStringLiteral("The Capital of : "));
        QCOMPARE(questions.at(2).stationary, QStringLiteral("The State of : "));
        QCOMPARE(questions.at(2).question, QStringLiteral("Alabama"));
        QCOMPARE(questions.at(0).shareMissed(), 1.0);
    }

    void scores()
    {
        // Two students, their records out of order: one line each, oldest first.
        const QList<StoredRecord> records = {
            capitals("Bo", "CCCCCC", 9), capitals("Ann", "WWWCCC", 7), capitals("Bo", "WWWWWW", 6),
            capitals("Ann", "------", 8, false)};
        QList<StoredRecord> scored = records;
        scored[3].score.reset(); // saved before an answer: no score, no point
        const QList<ScoreSeries> series = scoreSeries(pointers(scored));
        QCOMPARE(series.size(), 2);
        QCOMPARE(series.at(0).student, QStringLiteral("Ann"));
        QCOMPARE(series.at(0).points.size(), 1);
        QCOMPARE(series.at(0).points.at(0).score, 50.0);
        QCOMPARE(series.at(1).student, QStringLiteral("Bo"));
        QCOMPARE(series.at(1).points.size(), 2);
        QCOMPARE(series.at(1).points.at(0).when.date(), QDate(2021, 11, 6));
        QCOMPARE(series.at(1).points.at(0).score, 0.0);
        QCOMPARE(series.at(1).points.at(1).score, 100.0);
    }

    void practice_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QStringList>("questions"); // fluid parts in the test's order
        QTest::newRow("one missed: it, then five right ones in order")
            << "CCCWCC" << true
            << QStringList{"Arkansas", "Alabama", "Alaska", "Arizona", "California", "Colorado"};
        QTest::newRow("missed ones in order asked, right ones after")
            << "CWCWCW" << true
            << QStringList{"Alaska", "Arkansas", "Colorado", "Alabama", "Arizona", "California"};
        QTest::newRow("all missed")
            << "WWWWWW" << true
            << QStringList{"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado"};
        QTest::newRow("unfinished: missed, right, then not answered")
            << "-W-C--" << false
            << QStringList{"Alaska", "Arkansas", "Alabama", "Arizona", "California", "Colorado"};
        QTest::newRow("fewer than six rows") << "CW" << false << QStringList{"Alaska", "Alabama"};
        QTest::newRow("time ran out: those left are practised with the missed ones")
            << "CTWCTC" << true
            << QStringList{"Alaska", "Arizona", "California", "Alabama", "Arkansas", "Colorado"};
    }

    void practice()
    {
        QFETCH(QString, results);
        QFETCH(bool, finished);
        QFETCH(QStringList, questions);
        const QList<testfiles::Record> chosen =
            practiceQuestions(capitals("Bo", results, 5, finished));
        // Each question keeps its own answer, and they are numbered afresh.
        const QList<testfiles::Record> all = practiceQuestions(capitals("Bo", "CCCCCC"));
        QHash<QString, QString> answerOf;
        for (const testfiles::Record &question : all)
            answerOf.insert(question[2], question[3]);
        QCOMPARE(answerOf.value("Alaska"), QStringLiteral("Juneau"));
        QStringList fluid;
        for (int i = 0; i < chosen.size(); ++i) {
            QCOMPARE(chosen.at(i)[0], QString::number(i + 1));
            QCOMPARE(chosen.at(i)[1], QStringLiteral("The Capital of : "));
            QCOMPARE(chosen.at(i)[3], answerOf.value(chosen.at(i)[2]));
            fluid << chosen.at(i)[2];
        }
        QCOMPARE(fluid, questions);
    }

    void practiceTestIsWrittenAsANewTest()
    {
        ProgramFixture fixture;
        fixture.start();
        StoredRecord record = capitals("Bo", "CCCWCC");
        QList<QString> quoted{"7", "Wrong", "Say \"hi\" : ", "x", "y", "z", "a", "b", "c", "d"};
        record.rows.append(quoted);
        QString path;
        QVERIFY(writePracticeTest(record, &path));
        QCOMPARE(path, QStringLiteral("c:\\Test\\Tests\\NewTest\\Capitals-practiceforBo.csv"));
        QCOMPARE(fixture.readFile(path),
                 QByteArray("\"BOT\",\"Capitals-practiceforBo\",\"Question\",\"Answer\"\r\n"
                            "\"1\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n"
                            "\"2\",\"Say 'hi' : \",\"x\",\"y\"\r\n"
                            "\"3\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                            "\"4\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                            "\"5\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                            "\"6\",\"The Capital of : \",\"California\",\"Sacramento\"\r\n"
                            "\"EOT\",,,\r\n"));
    }

    // A record's text may hold a line break (a quoted field keeps one). The practice test of a
    // test without given wrong answers keeps it as it stands; one of a test with them is
    // written as the editor writes, the break a blank.
    void practiceTestLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("source"); // the test the record was made from
        QTest::addColumn<QByteArray>("second"); // the practice test's second line
        QTest::addColumn<QByteArray>("after");  // its lines after the end line
        const QByteArray source = "\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n"
                                  "\"1\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n"
                                  "\"EOT\",,,\r\n";
        QTest::newRow("no given wrong answers")
            << source << QByteArray("\"2\",\"Say,\r\nhi : \",\"x\",\"y\"\r\n") << QByteArray();
        QTest::newRow("given wrong answers") << source + "\"WRONG\",\"1\",\"Hot Springs\"\r\n"
                                             << QByteArray("\"2\",\"Say, hi : \",\"x\",\"y\"\r\n")
                                             << QByteArray("\"WRONG\",\"1\",\"Hot Springs\"\r\n");
    }

    void practiceTestLineBreaks()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, after);
        ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\Capitals.csv"), source);
        StoredRecord record = capitals("Bo", "CCCWCC");
        record.file = QStringLiteral("c:\\Test\\Tests\\Results\\Capitals_Bo_Results.csv");
        record.rows.append({"7", "Wrong", "Say,\r\nhi : ", "x", "y", "z", "a", "b", "c", "d"});
        QString path;
        QVERIFY(writePracticeTest(record, &path));
        QCOMPARE(fixture.readFile(path),
                 "\"BOT\",\"Capitals-practiceforBo\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n" +
                     second +
                     "\"3\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                     "\"4\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                     "\"5\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                     "\"6\",\"The Capital of : \",\"California\",\"Sacramento\"\r\n"
                     "\"EOT\",,,\r\n" +
                     after);
    }

    // A row written unquoted with a comma in a text counts in the score and the marks, but
    // names no question: it is neither missed nor practised.
    void unreadableRowsNameNoQuestion()
    {
        StoredRecord record = capitals("Ann", "CCCWCC");
        record.rows.appendUnreadable(QStringLiteral("7"), QStringLiteral("Wrong"));
        QCOMPARE(missedText(missedQuestions({&record})).first(), QStringLiteral("Arkansas 1/1"));
        QCOMPARE(missedQuestions({&record}).size(), 6);
        const QList<testfiles::Record> practice = practiceQuestions(record);
        QCOMPARE(practice.size(), 6);
        for (const testfiles::Record &question : practice)
            QVERIFY(!question[2].isEmpty());
        QCOMPARE(practice.first()[2], QStringLiteral("Arkansas"));
    }

    // Where the chart draws each attempt: at its own time when the attempts lie close
    // together; over a longer span the attempts of one day spread across that day in the
    // order of their times, whoever made them.
    void chartTimes_data()
    {
        QTest::addColumn<QList<QList<QDateTime>>>("when"); // a list per student
        QTest::addColumn<QList<QList<QDateTime>>>("drawnAt");
        const QDate day(2021, 11, 5);
        const auto at = [](QDate date, int hour, int minute = 0) {
            return QDateTime(date, QTime(hour, minute));
        };
        QTest::newRow("one day: own times")
            << QList<QList<QDateTime>>{{at(day, 9), at(day, 9, 30)}, {at(day, 10)}}
            << QList<QList<QDateTime>>{{at(day, 9), at(day, 9, 30)}, {at(day, 10)}};
        QTest::newRow("two days apart: own times")
            << QList<QList<QDateTime>>{{at(day, 9), at(day.addDays(2), 9)}}
            << QList<QList<QDateTime>>{{at(day, 9), at(day.addDays(2), 9)}};
        QTest::newRow("a month: a day's three attempts spread across it")
            << QList<QList<QDateTime>>{{at(day, 9), at(day, 9, 20), at(day.addDays(30), 15)},
                                       {at(day, 9, 10)}}
            << QList<QList<QDateTime>>{{at(day, 4), at(day, 20), at(day.addDays(30), 12)},
                                       {at(day, 12)}};
    }

    void chartTimes()
    {
        QFETCH(QList<QList<QDateTime>>, when);
        QFETCH(QList<QList<QDateTime>>, drawnAt);
        QList<ScoreSeries> series;
        for (const QList<QDateTime> &times : when) {
            ScoreSeries one;
            for (const QDateTime &moment : times)
                one.points << ScorePoint{moment, 50, true};
            series << one;
        }
        QList<QList<QDateTime>> drawn;
        for (const QList<double> &times : results::chartTimes(series)) {
            QList<QDateTime> moments;
            for (const double x : times)
                moments << QDateTime::fromMSecsSinceEpoch(qint64(x));
            drawn << moments;
        }
        QCOMPARE(drawn, drawnAt);
    }

    void unfinishedAttemptsAreMarked()
    {
        const QList<StoredRecord> records = {capitals("Ann", "CCCCCC", 6),
                                             capitals("Ann", "CW----", 7, false)};
        const QList<ScoreSeries> series = scoreSeries(pointers(records));
        QCOMPARE(series.size(), 1);
        QCOMPARE(series.first().points.size(), 2);
        QVERIFY(series.first().points.at(0).finished);
        QVERIFY(!series.first().points.at(1).finished);
    }

    // The results window's own summaries are told from records by their first line.
    void summaryStart_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("isSummary");
        const QByteArray names = platform::FileText::encode(summaryCsvText({}));
        QTest::newRow("a summary") << names + "\"Ann\",\"Capitals\"" << true;
        QTest::newRow("a summary with LF line ends") << names.chopped(2) + "\n" << true;
        QTest::newRow("a summary after a byte-order mark") << "\xEF\xBB\xBF" + names << true;
        QTest::newRow("a results record")
            << capitalsRecord("Ann", "11-5-2021_9 08 07_AM", "CCCCCC") << false;
        QTest::newRow("the names without their quotes")
            << QByteArray("Student,Test,Date and Time,Score,Answered,Finished,File\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void summaryStart()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, isSummary);
        QCOMPARE(isSummaryStart(start), isSummary);
    }

    // The practice test keeps the given wrong answers and closed choices of the test the record
    // was made from, found by its name beside the record's "Results" folder; a test of another
    // name is not it.
    void practiceTestKeepsGivenWrongAnswers()
    {
        ProgramFixture fixture;
        fixture.start();
        const QByteArray questions = "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                                     "\"2\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                                     "\"3\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                                     "\"4\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n"
                                     "\"EOT\",,,\r\n";
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\capitals.csv"),
                          "\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n" + questions +
                              "\"WRONG\",\"2\",\"Anchorage\",\"Nome\"\r\n"
                              "\"WRONG\",\"4\",\"Fort Smith\"\r\n\"CLOSED\",\"4\"\r\n");
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\other.csv"),
                          "\"BOT\",\"Other\",\"Question\",\"Answer\"\r\n" + questions +
                              "\"WRONG\",\"1\",\"Mobile\"\r\n");
        StoredRecord record = capitals("Bo", "CCCWCC");
        record.file = QStringLiteral("c:\\Test\\Results\\Capitals_Bo_83.33 percent_x_Results.csv");
        QString path;
        QVERIFY(writePracticeTest(record, &path));
        QCOMPARE(fixture.readFile(path),
                 QByteArray("\"BOT\",\"Capitals-practiceforBo\",\"Question\",\"Answer\"\r\n"
                            "\"1\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n"
                            "\"2\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                            "\"3\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                            "\"4\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                            "\"5\",\"The Capital of : \",\"California\",\"Sacramento\"\r\n"
                            "\"6\",\"The Capital of : \",\"Colorado\",\"Denver\"\r\n"
                            "\"EOT\",,,\r\n"
                            "\"WRONG\",\"1\",\"Fort Smith\"\r\n"
                            "\"WRONG\",\"3\",\"Anchorage\",\"Nome\"\r\n"
                            "\"CLOSED\",\"1\"\r\n"));
    }

    void summary_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252 when every character fits")
            << QStringLiteral("Zo\u00eb \"Z\"")
            << QByteArray("\"Zo\xEB \"\"Z\"\"\",\"Capitals\",\"2021-11-05 09:08:07\",\"83.33\","
                          "\"6 of 6\",\"Yes\",\"c:\\Test\\Tests\\Results\\a.csv\"\r\n");
        QTest::newRow("UTF-8 otherwise")
            << QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7")
            << QByteArray("\"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7\",\"Capitals\","
                          "\"2021-11-05 09:08:07\",\"83.33\",\"6 of 6\",\"Yes\","
                          "\"c:\\Test\\Tests\\Results\\a.csv\"\r\n");
    }

    void summary()
    {
        QFETCH(QString, student);
        QFETCH(QByteArray, bytes);
        StoredRecord record = capitals(student, "CCCWCC");
        record.file = QStringLiteral("c:\\Test\\Tests\\Results\\a.csv");
        StoredRecord unfinished = capitals("Bo", "CW----", 6, false);
        unfinished.score.reset();
        const StoredRecord timeUp = capitals("Cy", "CWTTTT", 7);
        const QByteArray written = platform::FileText::encode(
            summaryCsvText({summaryOf(record), summaryOf(unfinished), summaryOf(timeUp)}));
        QCOMPARE(written, "\"Student\",\"Test\",\"Date and Time\",\"Score\",\"Answered\","
                          "\"Finished\",\"File\"\r\n" +
                              bytes +
                              "\"Bo\",\"Capitals\",\"2021-11-06 09:08:07\",\"\",\"2 of 6\","
                              "\"No\",\"\"\r\n"
                              "\"Cy\",\"Capitals\",\"2021-11-07 09:08:07\",\"16.67\",\"2 of 6\","
                              "\"Yes\",\"\"\r\n");
    }
};

QTEST_MAIN(ResultsStatisticsTest)
#include "tst_resultsstatistics.moc"
