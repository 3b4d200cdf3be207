// The item analysis on small classes worked out by hand: every figure of a test, an item and a
// choice, the figures that must stay empty, the first or every attempt, and the file's text.
#include "results/AnalysisCsv.h"
#include "results/ItemAnalysis.h"
#include "results/RecordText.h"
#include "results/ResultsReader.h"

#include <QBuffer>

#include <QTest>

using namespace quorvin;
using namespace quorvin::results;

namespace {

const QString Stationary = QStringLiteral("Name : ");

// The rows of an attempt, one word a row: the question's name, then "+" right, "-" wrong
// (the answer "W" chosen), "0" no answer; "?+" and "?-" a row written unreadably, right or
// wrong. "Q1+ Q2- Q3+".
RecordedRows rowsOf(const QString &pattern)
{
    RecordedRows rows;
    int number = 0;
    for (const QString &word : pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        ++number;
        const QString name = word.chopped(1);
        const QChar mark = word.back();
        const QString result = mark == u'+' ? QStringLiteral("Correct") : QStringLiteral("Wrong");
        if (name == u"?") {
            rows.appendUnreadable(QString::number(number), result);
            continue;
        }
        const QString answer = QStringLiteral("A") + name;
        const QString chosen = mark == u'+'   ? answer
                               : mark == u'0' ? QString()
                                              : QStringLiteral("W");
        rows.append({QString::number(number), result, Stationary, name, answer, chosen, answer,
                     QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y")});
    }
    return rows;
}

StoredRecord recordOf(const QString &student, const QString &stamp, const QString &pattern,
                      const QString &test = QStringLiteral("Names"),
                      const QString &file = QStringLiteral("c:\\Test\\Tests\\Results\\a.csv"))
{
    StoredRecord record;
    record.finished = true;
    record.student = student;
    record.stampText = stamp;
    record.testName = test;
    record.rows = rowsOf(pattern);
    record.file = file;
    return record;
}

QList<const StoredRecord *> pointers(const QList<StoredRecord> &records)
{
    QList<const StoredRecord *> list;
    for (const StoredRecord &record : records)
        list << &record;
    return list;
}

// Attempts on successive days, in the order given.
ItemAnalysis analyse(const QStringList &specs, const QList<QuestionText> &testOrder = {})
{
    QList<StoredRecord> records;
    for (qsizetype i = 0; i < specs.size(); ++i)
        records << recordOf(QStringLiteral("S%1").arg(i + 1),
                            QStringLiteral("11-%1-2021_9 00 00_AM").arg(i + 1), specs.at(i));
    return analyseItems(QStringLiteral("Names"), pointers(records), testOrder);
}

// The figures of an item as the file writes them.
QStringList itemLine(const ItemFigures &item)
{
    return {QString::number(item.number),
            item.question,
            item.correctAnswer,
            QString::number(item.attempts),
            figureText(item.facility),
            figureText(item.standardDeviation),
            figureText(item.discrimination),
            figureText(item.efficiency),
            item.flagged ? QStringLiteral("Check") : QString()};
}

QStringList testLine(const TestFigures &test)
{
    return {QString::number(test.attempts),
            figureText(test.mean),
            figureText(test.median),
            figureText(test.standardDeviation),
            figureText(test.internalConsistency),
            figureText(test.errorRatio),
            figureText(test.standardError)};
}

QStringList choiceLine(const ChoiceFigures &choice)
{
    return {choice.choice,
            choice.right ? QStringLiteral("Yes") : QStringLiteral("No"),
            QString::number(choice.shown),
            QString::number(choice.chosen),
            figureText(choice.chosenPercent),
            figureText(choice.chosenWhenShownPercent)};
}

} // namespace

class ItemAnalysisTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each class worked out by hand with sample (n - 1) variances; R is the attempt's number
    // right less the item's x.
    void figures_data()
    {
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("test");
        QTest::addColumn<QList<QStringList>>("items");

        // x by attempt: Q1 1110, Q2 1100, Q3 1001; T = 3, 2, 1, 1.
        // Q1: Var(x) 1/4, Cov(x, R) 0, Cov_max 1/3: discrimination 0, efficiency 0, flagged.
        // Q2: Var(x) 1/3, Var(R) 1/4, Cov 1/6 = Cov_max: 57.74 and 100.
        // Q3: Var(R) 11/12, Cov -1/6, Cov_max 1/2: -30.15 and -33.33, flagged.
        // Scores 100, 66.67, 33.33, 33.33; Var(T) 11/12 = the items' variances: alpha 0.
        QTest::newRow("four attempts, three items")
            << QStringList{"Q1+ Q2+ Q3+", "Q1+ Q2+ Q3-", "Q1+ Q2- Q3-", "Q1- Q2- Q3+"}
            << QStringList{"4", "58.33", "50.00", "31.91", "0.00", "100.00", "31.91"}
            << QList<QStringList>{
                   {"1", "Q1", "AQ1", "4", "75.00", "50.00", "0.00", "0.00", "Check"},
                   {"2", "Q2", "AQ2", "4", "50.00", "57.74", "57.74", "100.00", ""},
                   {"3", "Q3", "AQ3", "4", "50.00", "57.74", "-30.15", "-33.33", "Check"}};

        // Everything that needs two attempts is empty; nothing divides by zero.
        QTest::newRow("one attempt")
            << QStringList{"Q1+ Q2-"} << QStringList{"1", "50.00", "50.00", "", "", "", ""}
            << QList<QStringList>{{"1", "Q1", "AQ1", "1", "100.00", "", "", "", ""},
                                  {"2", "Q2", "AQ2", "1", "0.00", "", "", "", ""}};

        // Q1 right for all: Var(x) 0, so no discrimination and no efficiency. Q2: R is the
        // same for both (Q1 right), Var(R) 0 and Cov_max 0. Var(T) 1/2, the items' 0 + 1/2:
        // alpha 2 * (1 - 1) = 0.
        QTest::newRow("zero variances")
            << QStringList{"Q1+ Q2+", "Q1+ Q2-"}
            << QStringList{"2", "75.00", "75.00", "35.36", "0.00", "100.00", "35.36"}
            << QList<QStringList>{{"1", "Q1", "AQ1", "2", "100.00", "0.00", "", "", ""},
                                  {"2", "Q2", "AQ2", "2", "50.00", "70.71", "", "", ""}};

        // Cov_max 0 while Var(x) is not: R is 0 for both attempts.
        QTest::newRow("Cov_max 0")
            << QStringList{"Q1+ Q2-", "Q1- Q2-"}
            << QStringList{"2", "25.00", "25.00", "35.36", "0.00", "100.00", "35.36"}
            << QList<QStringList>{{"1", "Q1", "AQ1", "2", "50.00", "70.71", "", "", ""},
                                  {"2", "Q2", "AQ2", "2", "0.00", "0.00", "", "", ""}};

        // The unreadable row counts in T (3 against 2) and is no item: the items' variances
        // are 0, Var(T) 1/2, alpha 2 * (1 - 0) = 200 %, so no error ratio and no standard
        // error. Scores 100 and 66.67.
        QTest::newRow("CIC not below 100")
            << QStringList{"Q1+ ?+ Q2+", "Q1+ ?- Q2+"}
            << QStringList{"2", "83.33", "83.33", "23.57", "200.00", "", ""}
            << QList<QStringList>{{"1", "Q1", "AQ1", "2", "100.00", "0.00", "", "", ""},
                                  {"2", "Q2", "AQ2", "2", "100.00", "0.00", "", "", ""}};

        // The second attempt was not asked Q3: no consistency figures. Q3 has one attempt.
        QTest::newRow("unequal item sets")
            << QStringList{"Q1+ Q2+ Q3+", "Q1- Q2+", "Q1- Q2-"}
            << QStringList{"3", "50.00", "50.00", "50.00", "", "", ""}
            << QList<QStringList>{{"1", "Q1", "AQ1", "3", "33.33", "57.74", "86.60", "100.00", ""},
                                  {"2", "Q2", "AQ2", "3", "66.67", "57.74", "50.00", "100.00", ""},
                                  {"3", "Q3", "AQ3", "1", "100.00", "", "", "", ""}};

        // Rows in different orders (a Random run) make the same items, in the order first met.
        QTest::newRow("rows in any order")
            << QStringList{"Q2+ Q1-", "Q1+ Q2-"}
            << QStringList{"2", "50.00", "50.00", "0.00", "", "", ""}
            << QList<QStringList>{
                   {"1", "Q2", "AQ2", "2", "50.00", "70.71", "-100.00", "-100.00", "Check"},
                   {"2", "Q1", "AQ1", "2", "50.00", "70.71", "-100.00", "-100.00", "Check"}};
    }

    void figures()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, test);
        QFETCH(QList<QStringList>, items);
        const ItemAnalysis analysis = analyse(attempts);
        QCOMPARE(analysis.test.test, QStringLiteral("Names"));
        QCOMPARE(testLine(analysis.test), test);
        QList<QStringList> lines;
        for (const ItemFigures &item : analysis.items) {
            QCOMPARE(item.stationary, Stationary);
            lines << itemLine(item);
        }
        QCOMPARE(lines, items);
    }

    // Choices of Q1 over four attempts: right answer first, then by times chosen, times shown
    // and text; "(no answer)" was never shown.
    void choices()
    {
        QList<StoredRecord> records = {recordOf("S1", "11-1-2021_9 00 00_AM", "Q1+"),
                                       recordOf("S2", "11-2-2021_9 00 00_AM", "Q1-"),
                                       recordOf("S3", "11-3-2021_9 00 00_AM", "Q1-"),
                                       recordOf("S4", "11-4-2021_9 00 00_AM", "Q10")};
        // S3 was shown "Z" in place of "Y", and "W" twice: shown once.
        RecordedRows shownOther;
        shownOther.append({"1", "Wrong", Stationary, "Q1", "AQ1", "W", "W", "AQ1", "Z", "W"});
        records[2].rows = shownOther;
        const ItemAnalysis analysis = analyseItems("Names", pointers(records));
        QCOMPARE(analysis.items.size(), 1);
        QList<QStringList> lines;
        for (const ChoiceFigures &choice : analysis.items.first().choices)
            lines << choiceLine(choice);
        const QList<QStringList> expected = {
            {"AQ1", "Yes", "4", "1", "25.00", "25.00"},   {"W", "No", "4", "2", "50.00", "50.00"},
            {"(no answer)", "No", "0", "1", "25.00", ""}, {"X", "No", "3", "0", "0.00", "0.00"},
            {"Y", "No", "3", "0", "0.00", "0.00"},        {"Z", "No", "1", "0", "0.00", "0.00"}};
        QCOMPARE(lines, expected);
    }

    // A key fixed between attempts: one item, whose correct answer is the newest row's; a
    // right answer no attempt showed is still listed.
    void newestKey()
    {
        QList<StoredRecord> records = {recordOf("S1", "11-1-2021_9 00 00_AM", "Q1+"),
                                       recordOf("S2", "11-2-2021_9 00 00_AM", "Q1-")};
        RecordedRows fixed;
        fixed.append({"1", "Wrong", Stationary, "Q1", "Fixed", "W", "W", "AQ1", "X", "Y"});
        records[1].rows = fixed;
        const ItemAnalysis analysis = analyseItems("Names", pointers(records));
        QCOMPARE(analysis.items.size(), 1);
        const ItemFigures &item = analysis.items.first();
        QCOMPARE(item.correctAnswer, QStringLiteral("Fixed"));
        QCOMPARE(item.choices.first().choice, QStringLiteral("Fixed"));
        QVERIFY(item.choices.first().right);
        QCOMPARE(item.choices.first().shown, 0);
        QVERIFY(!item.choices.first().chosenWhenShownPercent);
        QCOMPARE(item.choices.size(), 5); // Fixed, AQ1, W, X, Y
        QCOMPARE(item.choices.at(1).choice, QStringLiteral("AQ1"));
        QVERIFY(!item.choices.at(1).right); // the old key is a wrong answer now
    }

    // Items in the test's order; a test question no attempt holds is no item; a question
    // the test no longer holds comes after, in the order first met; a question twice in the
    // test is two items.
    void testOrder()
    {
        const QList<QuestionText> order = {{Stationary, "Q3"},
                                           {Stationary, "Q9"},
                                           {Stationary, "Q1"},
                                           {Stationary, "Q2"},
                                           {Stationary, "Q2"}};
        const ItemAnalysis analysis = analyse({"Q1+ Q2+ Q5- Q3+ Q2-", "Q4+ Q2+ Q1- Q3-"}, order);
        QStringList names;
        QList<int> rows;
        QList<int> attempts;
        for (const ItemFigures &item : analysis.items) {
            names << item.question;
            rows << item.testRow;
            attempts << item.attempts;
            QCOMPARE(item.number, int(names.size()));
        }
        QCOMPARE(names, QStringList({"Q3", "Q1", "Q2", "Q2", "Q5", "Q4"}));
        QCOMPARE(rows, QList<int>({0, 2, 3, 4, -1, -1}));
        QCOMPARE(attempts, QList<int>({2, 2, 2, 1, 1, 1}));
        // The second ask of Q2 in the first attempt is wrong: the second Q2 item.
        QCOMPARE(analysis.items.at(3).facility, 0.0);
        QCOMPARE(analysis.items.at(2).facility, 100.0);
    }

    // Which records count, in which order.
    void counted_data()
    {
        QTest::addColumn<bool>("allAttempts");
        QTest::addColumn<QStringList>("expected"); // student and stamp, oldest first

        QTest::newRow("first attempts")
            << false
            << QStringList{"Bo 3-20-2021_10 00 00_AM", "Ann 3-10-2021_10 00 00_AM",
                           "ann 3-11-2021_10 00 00_AM"};
        QTest::newRow("all attempts")
            << true << QStringList{"Bo 3-20-2021_10 00 00_AM",  "Bo 3-4-2021_10 00 00_AM",
                                   "Ann 3-10-2021_10 00 00_AM", "Ann 3-10-2021_10 00 00_AM",
                                   "ann 3-11-2021_10 00 00_AM", "Ann 25-11-2021_10 00 00_AM"};
    }

    void counted()
    {
        QFETCH(bool, allAttempts);
        QFETCH(QStringList, expected);
        // The user's dates are day first with a day-half mark; the program's month-first
        // form is tried after it. "25-11-2021" reads only day first, "3-20-2021" only month
        // first, "3-4-2021" both ways: in the fixed order it is the user's 3 April, after
        // 20 March, whatever form read the text before it.
        const platform::RegionalForms forms(QLocale(QLocale::English, QLocale::Australia));
        const StampReader stamps(forms);
        const QString name = QStringLiteral("Names");
        QList<StoredRecord> records = {
            recordOf("Ann", "25-11-2021_10 00 00_AM", "Q1+"),
            recordOf("Bo", "3-20-2021_10 00 00_AM", "Q1+"),
            recordOf("Bo", "3-4-2021_10 00 00_AM", "Q1+"),
            // One moment twice: b.csv after a.csv, whatever the order read.
            recordOf("Ann", "3-10-2021_10 00 00_AM", "Q1-", name, "c:\\b.csv"),
            recordOf("Ann", "3-10-2021_10 00 00_AM", "Q1+", name, "c:\\a.csv"),
            recordOf("ann", "3-11-2021_10 00 00_AM", "Q1+"), // another student
            recordOf("self finish", "1-1-2021_10 00 00_AM", "Q1+"),
            recordOf("Cy", "1-1-2021_10 00 00_AM", "Q1+", QStringLiteral("Other")),
            recordOf("Di", "1-1-2021_10 00 00_AM", "Q1+"),
        };
        records.last().finished = false;
        const QList<const StoredRecord *> counted =
            countedAttempts(pointers(records), name, allAttempts, stamps);
        QStringList got;
        for (const StoredRecord *record : counted)
            got << record->student + u' ' + record->stampText;
        QCOMPARE(got, expected);
        // The tie: a.csv's record first.
        const qsizetype ann = got.indexOf(QStringLiteral("Ann 3-10-2021_10 00 00_AM"));
        QCOMPARE(counted.at(ann)->file, QStringLiteral("c:\\a.csv"));
    }

    // The same rule on records as the results reader reads them from one file: the reader
    // too reads "3-4-2021" as the user's 3 April though the record before it was month first.
    void countedAsRead()
    {
        const platform::RegionalForms forms(QLocale(QLocale::English, QLocale::Australia));
        const StampReader stamps(forms);
        QByteArray bytes;
        for (const char *stamp : {"3-20-2021_10 00 00_AM", "3-4-2021_10 00 00_AM"}) {
            const QString first = results::firstLine(QStringLiteral("BOR"), "100", "Bo",
                                                     QLatin1String(stamp), "Names");
            bytes += results::recordText(first, {}).toLatin1();
        }
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ResultsReader reader(&device, stamps);
        QList<StoredRecord> records(2);
        QString problem;
        for (StoredRecord &record : records)
            QCOMPARE(reader.next(record, problem), ResultsReader::Outcome::Record);
        QCOMPARE(records.at(1).stamp.date(), QDate(2021, 4, 3));
        const QList<const StoredRecord *> counted =
            countedAttempts(pointers(records), "Names", false, stamps);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(counted.first()->stampText, QStringLiteral("3-20-2021_10 00 00_AM"));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half up") << 0.125 << "0.13";
        QTest::newRow("half away below zero") << -0.125 << "-0.13";
        QTest::newRow("a half stored a hair below") << 2.345 << "2.35";
        QTest::newRow("another") << 1.005 << "1.01";
        QTest::newRow("below the half") << 2.3449 << "2.34";
        QTest::newRow("two thirds") << 200.0 / 3 << "66.67";
        QTest::newRow("whole") << 100.0 << "100.00";
        QTest::newRow("no negative zero") << -0.001 << "0.00";
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(figureText(value), text);
        QCOMPARE(figureText(std::nullopt), QString());
    }

    // The file: three blocks with their column names, CR LF, quotes only where needed.
    void csvText()
    {
        ItemAnalysis analysis;
        analysis.test = {
            "Capitals, \"Europe\"", 2,           50.0, 50.0, std::nullopt, std::nullopt,
            std::nullopt,           std::nullopt};
        ItemFigures item;
        item.number = 1;
        item.stationary = "The Capital of : ";
        item.question = "Austria";
        item.correctAnswer = "Vienna, Wien";
        item.attempts = 2;
        item.facility = 50;
        item.standardDeviation = 100 / std::sqrt(2.0);
        item.discrimination = -12.5;
        item.efficiency = -12.5;
        item.flagged = true;
        item.choices = {{"Vienna, Wien", true, 2, 1, 50.0, 50.0},
                        {"(no answer)", false, 0, 1, 50.0, std::nullopt}};
        analysis.items = {item};
        const QByteArray expected =
            "Test,Attempts,Mean %,Median %,Standard deviation %,"
            "Coefficient of internal consistency %,Error ratio %,Standard error %\r\n"
            "\"Capitals, \"\"Europe\"\"\",2,50.00,50.00,,,,\r\n"
            "\r\n"
            "Item,Stationary,Question,Correct Answer,Attempts,Facility %,Standard deviation %,"
            "Discrimination index %,Discriminative efficiency %,Flag\r\n"
            "1,The Capital of : ,Austria,\"Vienna, Wien\",2,50.00,70.71,-12.50,-12.50,Check\r\n"
            "\r\n"
            "Item,Choice,Right,Times shown,Times chosen,Chosen %,Chosen when shown %\r\n"
            "1,\"Vienna, Wien\",Yes,2,1,50.00,50.00\r\n"
            "1,(no answer),No,0,1,50.00,\r\n";
        QCOMPARE(analysisCsv(analysis), expected);
    }
};

QTEST_GUILESS_MAIN(ItemAnalysisTest)
#include "tst_itemanalysis.moc"
