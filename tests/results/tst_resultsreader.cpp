// Reading results records back: the writers' own records in both encodings, several in one
// file, unfinished ones, and broken ones passed over with their reason.
#include "results/ResultsReader.h"
#include "support/ResultsRecords.h"

#include <QBuffer>
#include <QTest>

using namespace quorvin;
using namespace quorvin::results;
using namespace quorvin::testing;

namespace {

const QString Stamp = QStringLiteral("11-5-2021_9 08 07_AM");

// One line a record: student|test|date-time|score|answered of all|finished.
QString describe(const StoredRecord &record)
{
    return QStringLiteral("%1|%2|%3|%4|%5/%6|%7")
        .arg(record.student, record.testName,
             record.stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             record.score ? QString::number(*record.score) : QStringLiteral("none"))
        .arg(record.answered())
        .arg(record.questions())
        .arg(record.finished ? QStringLiteral("finished") : QStringLiteral("unfinished"));
}

struct Reading
{
    QList<StoredRecord> records;
    QStringList problems;
};

Reading readAll(const QByteArray &bytes, const platform::RegionalForms &forms)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const StampReader stamps(forms);
    ResultsReader reader(&buffer, stamps);
    Reading reading;
    StoredRecord record;
    QString problem;
    for (int guard = 0; guard < 1000; ++guard) {
        switch (reader.next(record, problem)) {
        case ResultsReader::Outcome::End:
            return reading;
        case ResultsReader::Outcome::Record:
            reading.records << record;
            break;
        case ResultsReader::Outcome::Broken:
            reading.problems << problem;
            break;
        }
    }
    qFatal("the reader never ended");
}

QStringList described(const QList<StoredRecord> &records)
{
    QStringList lines;
    for (const StoredRecord &record : records)
        lines << describe(record);
    return lines;
}

} // namespace

class ResultsReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("problems");

        const QString ann = "Ann Lee|Capitals|2021-11-05 09:08:07|83.33|6/6|finished";
        const QString bo = "Bo|Capitals|2021-11-05 21:08:07|50|6/6|finished";
        const QByteArray annRecord = capitalsRecord("Ann Lee", Stamp, "CCCWCC");
        const QByteArray boRecord = capitalsRecord("Bo", "11-5-2021_9 08 07_PM", "CWCWCW");
        QTest::newRow("the worked example") << annRecord << QStringList{ann} << QStringList{};
        QTest::newRow("two records appended to one file")
            << annRecord + boRecord << QStringList{ann, bo} << QStringList{};
        QTest::newRow("unfinished, three answered")
            << recordBytes("6", "100", "Ann Lee", "11-5-2021_9 05 30_AM", "Capitals",
                           capitalsRows("CCC---"))
            << QStringList{"Ann Lee|Capitals|2021-11-05 09:05:30|100|3/6|unfinished"}
            << QStringList{};
        QTest::newRow("unfinished before any answer: no score")
            << recordBytes("6", "", "Ann Lee", Stamp, "Capitals", capitalsRows("------"))
            << QStringList{"Ann Lee|Capitals|2021-11-05 09:08:07|none|0/6|unfinished"}
            << QStringList{};
        QTest::newRow("unfinished before any test: one empty row")
            << recordBytes("", "", "Ann", Stamp, "", {RecordRow()})
            << QStringList{"Ann||2021-11-05 09:08:07|none|0/1|unfinished"} << QStringList{};
        QTest::newRow("unfinished record, then a finished one")
            << recordBytes("6", "50", "Bo", Stamp, "Capitals", capitalsRows("CW----")) + annRecord
            << QStringList{"Bo|Capitals|2021-11-05 09:08:07|50|2/6|unfinished", ann}
            << QStringList{};
        // An exam whose time ran out records the questions left as "Wrong" with no answer
        // chosen: wrong in the score, yet not answered.
        QTest::newRow("finished when the time ran out: two answered")
            << capitalsRecord("Ann Lee", Stamp, "CWTTTT")
            << QStringList{"Ann Lee|Capitals|2021-11-05 09:08:07|16.67|2/6|finished"}
            << QStringList{};
        QTest::newRow("the time ran out on the last question only")
            << capitalsRecord("Ann Lee", Stamp, "CCCWCT")
            << QStringList{"Ann Lee|Capitals|2021-11-05 09:08:07|66.67|5/6|finished"}
            << QStringList{};
        // A question whose own answer is empty is answered rightly by its empty choice.
        QList<RecordRow> emptyAnswer = capitalsRows("CCCCCC");
        emptyAnswer[0].correctAnswer.clear();
        emptyAnswer[0].answerChosen.clear();
        emptyAnswer[0].choices[1].clear();
        QTest::newRow("a right answer that is empty")
            << recordBytes("BOR", "100", "Ann Lee", Stamp, "Capitals", emptyAnswer)
            << QStringList{"Ann Lee|Capitals|2021-11-05 09:08:07|100|6/6|finished"}
            << QStringList{};
        QTest::newRow("Windows-1252 name")
            << capitalsRecord(QStringLiteral("Zo\u00eb"), Stamp, "CCCCCC")
            << QStringList{QStringLiteral("Zo\u00eb|Capitals|2021-11-05 09:08:07|100|6/6|finished")}
            << QStringList{};
        const QByteArray allWrong = capitalsRecord("x", Stamp, "WWWWWW");
        QTest::newRow("UTF-8 name")
            << "BOR,0 %,\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7," + Stamp.toLatin1() +
                   ",Capitals\r\n" + allWrong.mid(allWrong.indexOf('\n') + 1)
            << QStringList{QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7|Capitals|2021-11-05 "
                                          "09:08:07|0|6/6|finished")}
            << QStringList{};
        QTest::newRow("a decimal comma and a comma in the name, quoted")
            << recordBytes("BOR", "83,33", "Lee, Ann", Stamp, "Capitals", capitalsRows("CCCWCC"))
            << QStringList{"Lee, Ann|Capitals|2021-11-05 09:08:07|83.33|6/6|finished"}
            << QStringList{};
        QTest::newRow("a decimal comma and a comma in the name, unquoted as once written")
            << "BOR,83,33 %,Lee, Ann," + Stamp.toLatin1() + ",Capitals\r\n" +
                   annRecord.mid(annRecord.indexOf('\n') + 1)
            // The field rules skip blanks before a field, so the blank after the comma goes.
            << QStringList{"Lee,Ann|Capitals|2021-11-05 09:08:07|83.33|6/6|finished"}
            << QStringList{};
        QByteArray lfOnly = annRecord;
        lfOnly.replace("\r\n", "\n\n"); // LF line ends and blank lines between them
        QTest::newRow("LF line ends, blank lines") << lfOnly << QStringList{ann} << QStringList{};

        // Broken records: passed over with their reason, the good ones still read.
        QTest::newRow("truncated inside a row")
            << annRecord.left(annRecord.size() - 40) << QStringList{}
            << QStringList{"cut short (no EOR)"};
        QTest::newRow("truncated: the first line only")
            << annRecord.left(annRecord.indexOf('\n') + 1) << QStringList{}
            << QStringList{"cut short"};
        QByteArray noEor = annRecord;
        noEor.replace("EOR\r\n", "");
        QTest::newRow("a record without EOR, then a good one")
            << noEor + boRecord << QStringList{bo} << QStringList{"a record without EOR"};
        QTest::newRow("an unfinished record without EOR, then an unfinished one")
            << recordBytes("6", "50", "Bo", Stamp, "Capitals", capitalsRows("CW----"))
                       .replace("EOR\r\n", "") +
                   recordBytes("6", "0", "Cy", Stamp, "Capitals", capitalsRows("W-----"))
            << QStringList{"Cy|Capitals|2021-11-05 09:08:07|0|1/6|unfinished"}
            << QStringList{"a record without EOR"};
        QByteArray nine = annRecord;
        nine.replace(",Juneau,Juneau,", ",Juneau,");
        QTest::newRow("a row of nine fields")
            << nine + boRecord << QStringList{bo} << QStringList{"a row without ten fields"};
        // Rows written before fields holding a comma were quoted: the attempt stays, with its
        // score and its right and wrong marks.
        QByteArray eleven = annRecord;
        eleven.replace("Arizona", "Arizona, USA");
        QTest::newRow("an old row of eleven fields")
            << eleven + boRecord << QStringList{ann, bo} << QStringList{};
        QByteArray oldLast = annRecord;
        oldLast.replace(",Denver,Denver,", ",Denver, CO,Denver, CO,");
        QTest::newRow("an old row of twelve fields, last before EOR")
            << oldLast << QStringList{ann} << QStringList{};
        QTest::newRow("an old row in an unfinished record")
            << recordBytes("6", "50", "Bo", Stamp, "Capitals", capitalsRows("CW----"))
                   .replace("Alabama", "Alabama, USA")
            << QStringList{"Bo|Capitals|2021-11-05 09:08:07|50|2/6|unfinished"} << QStringList{};
        QList<RecordRow> commaRows = capitalsRows("CWC---");
        commaRows[1].answerChosen = QStringLiteral("merci, danke");
        commaRows[1].choices[2] = QStringLiteral("merci, danke");
        QTest::newRow("quoted fields holding commas")
            << recordBytes("6", "66,67", "Lee, Ann", Stamp, "Capitals, USA", commaRows)
            << QStringList{"Lee, Ann|Capitals, USA|2021-11-05 09:08:07|66.67|3/6|unfinished"}
            << QStringList{};
        QByteArray score = annRecord;
        score.replace("83.33 %", "lots %");
        QTest::newRow("a score that is not a number")
            << score + boRecord << QStringList{bo} << QStringList{"a score that is not a number"};
        QByteArray stamp = annRecord;
        stamp.replace(Stamp.toLatin1(), "yesterday");
        QTest::newRow("a stamp that is not a date")
            << stamp + boRecord << QStringList{bo}
            << QStringList{"a date and time that is not a date"};
        QTest::newRow("no BOR: a spreadsheet's lines, then a record")
            << QByteArray("Name,Score\r\nAnn,12\r\n") + boRecord << QStringList{bo}
            << QStringList{"lines that belong to no record (no BOR)"};
        QTest::newRow("BOR without its header line")
            << QByteArray("BOR,100 %,Ann,") + Stamp.toLatin1() + ",Capitals\r\nEOR\r\n" + boRecord
            << QStringList{bo}
            << QStringList{"no header line after BOR", "lines that belong to no record (no BOR)"};
        QTest::newRow("ends inside a quoted field")
            << annRecord + "BOR,\"100 %" << QStringList{ann} << QStringList{"cut short"};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    }

    void records()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QFETCH(QStringList, problems);
        const Reading reading = readAll(bytes, platform::RegionalForms(QLocale::c()));
        QCOMPARE(described(reading.records), records);
        QCOMPARE(reading.problems, problems);
    }

    void rowsAsHeld()
    {
        const Reading reading = readAll(capitalsRecord("Ann Lee", Stamp, "CCCWCC"),
                                        platform::RegionalForms(QLocale::c()));
        QCOMPARE(reading.records.size(), 1);
        const RecordedRows &rows = reading.records.first().rows;
        QCOMPARE(rows.count(), 6);
        // The stationary part keeps its trailing blank; the wrong row is the fourth.
        QCOMPARE(rows.text(3, StationaryColumn), QStringLiteral("The Capital of : "));
        QCOMPARE(rows.text(3, QuestionColumn), QStringLiteral("Arkansas"));
        QCOMPARE(rows.text(3, AnswerChosenColumn), QStringLiteral("Sacramento"));
        QCOMPARE(rows.text(3, Choice4Column), QStringLiteral("Montgomery"));
        QVERIFY(rows.isWrong(3));
        QVERIFY(rows.isCorrect(2) && !rows.isWrong(2));
        QCOMPARE(rows.text(5, QuestionNumberColumn), QStringLiteral("6"));
    }

    // Only the texts of a row of more than ten fields are lost: its number and its mark
    // stay, and every other row reads as written.
    void oldCommaRowKeepsItsNumberAndMark()
    {
        QByteArray bytes = capitalsRecord("Ann Lee", Stamp, "CCCWCC");
        bytes.replace("Arkansas,Little Rock,Sacramento", "Arkansas, USA,Little Rock,Sacramento");
        const Reading reading = readAll(bytes, platform::RegionalForms(QLocale::c()));
        QCOMPARE(reading.problems, QStringList{});
        QCOMPARE(reading.records.size(), 1);
        const RecordedRows &rows = reading.records.first().rows;
        QCOMPARE(rows.count(), 6);
        QCOMPARE(rows.unreadableCount(), 1);
        QVERIFY(!rows.isReadable(3));
        QVERIFY(rows.isWrong(3));
        // Its chosen answer is not known, not empty: it was answered.
        QVERIFY(rows.isAnswered(3));
        QCOMPARE(reading.records.first().answered(), 6);
        QCOMPARE(rows.text(3, QuestionNumberColumn), QStringLiteral("4"));
        QCOMPARE(rows.text(3, QuestionColumn), QString());
        QVERIFY(rows.isReadable(2) && rows.isReadable(4));
        QCOMPARE(rows.text(4, QuestionColumn), QStringLiteral("California"));
        QCOMPARE(rows.text(4, Choice4Column), QStringLiteral("Juneau"));
    }

    // The date-time text is read with the forms it was written in: the user's own, and the
    // program's fallback and common forms for records from other machines.
    void stamps_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QDateTime>("moment");
        const QDateTime morning(QDate(2021, 11, 5), QTime(9, 8, 7));
        const QDateTime evening(QDate(2021, 11, 5), QTime(21, 8, 7));
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("C fallback, morning") << QLocale::c() << Stamp << morning;
        QTest::newRow("C fallback, evening") << QLocale::c() << "11-5-2021_9 08 07_PM" << evening;
        QTest::newRow("German forms") << german << "05.11.2021_21 08 07" << evening;
        QTest::newRow("German user, fallback record") << german << Stamp << morning;
        QTest::newRow("C user, day-first record")
            << QLocale::c() << "5-11-2021_21 08 07" << evening;
        QTest::newRow("C user, ISO record") << QLocale::c() << "2021-11-05_09 08 07" << morning;
        QTest::newRow("not a date") << QLocale::c() << "13-45-2021_9 08 07_AM" << QDateTime();
        QTest::newRow("empty") << QLocale::c() << "" << QDateTime();
    }

    void stamps()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stamp);
        QFETCH(QDateTime, moment);
        // The writer's own text for this moment and these forms reads back too.
        const platform::RegionalForms forms(locale);
        const StampReader reader(forms);
        QCOMPARE(reader.read(stamp).value_or(QDateTime()), moment);
        if (moment.isValid())
            QCOMPARE(reader.read(stampTextOf(forms.dateTime(moment))), moment);
    }

    // A line's fields by the test file reader's field rules.
    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::newRow("lines of different lengths")
            << QByteArray("a,b\r\nc\r\nd,e,f")
            << QList<QStringList>{{"a", "b"}, {"c"}, {"d", "e", "f"}};
        QTest::newRow("a quoted comma, an empty last field")
            << QByteArray("\"a,b\",\r\nEOR\r\n") << QList<QStringList>{{"a,b", ""}, {"EOR"}};
        QTest::newRow("blank lines passed over, leading blanks skipped")
            << QByteArray("\r\n\r\n  x, y \r\n") << QList<QStringList>{{"x", "y "}};
    }

    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, lines);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        testfiles::RecordReader reader(&buffer);
        QList<QStringList> read;
        QList<QString> fields;
        qsizetype count = 0;
        while (reader.nextLine(fields, count) == testfiles::RecordReader::Status::Ok) {
            QCOMPARE(count, fields.size());
            read << QStringList(fields);
        }
        QCOMPARE(read, lines);
    }
};

QTEST_GUILESS_MAIN(ResultsReaderTest)
#include "tst_resultsreader.moc"
