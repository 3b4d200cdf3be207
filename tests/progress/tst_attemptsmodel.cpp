// The attempts list: its columns as shown and sorted, and the filters by student, test and
// search text.
#include "progress/AttemptsFilter.h"
#include "progress/AttemptsModel.h"
#include "results/ResultsReader.h"
#include "support/ResultsRecords.h"

#include <QBuffer>
#include <QTest>

using namespace quorvin;
using namespace quorvin::progress;
using namespace quorvin::results;
using namespace quorvin::testing;

namespace {

// Parses raw record bytes through the production reader. The bytes are taken by value because
// QBuffer keeps a pointer to them, so this function's own copy must outlive the buffer. One record
// object is refilled on each pass and copied into the list. The file name is set after next(),
// just before the copy. Any outcome but End adds a record and the problem text is not looked at,
// so callers should pass whole records.
QList<StoredRecord> read(QByteArray bytes, const QString &file)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const StampReader stamps{platform::RegionalForms(QLocale::c())};
    ResultsReader reader(&buffer, stamps);
    QList<StoredRecord> records;
    StoredRecord record;
    QString problem;
    while (reader.next(record, problem) != ResultsReader::Outcome::End) {
        record.file = file;
        records << record;
    }
    return records;
}

// Ann twice at Capitals, Bo once at Capitals and once (unfinished) at Rivers.
QList<StoredRecord> sampleRecords()
{
    // The append order matters to the tests: rows 0 to 3 fall on the 5th, 12th, 6th and 7th of
    // November, out of date order, with scores 83.33, 100, 50 and none.
    return read(
        capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC") +
            capitalsRecord("Ann Lee", "11-12-2021_10 00 00_AM", "CCCCCC") +
            capitalsRecord("Bo", "11-6-2021_3 30 00_PM", "WWWCCC") +
            recordBytes("6", "", "Bo", "11-7-2021_8 00 00_AM", "Rivers", capitalsRows("------")),
        "c:\\Test\\Tests\\Results\\a.csv");
}

// Reads one column as display text, top to bottom. It goes through the abstract model interface,
// so the same helper serves the attempts model in its own order and the filter in its sorted
// order.
QStringList column(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace

// Feeds parsed records to an AttemptsModel, directly or behind an AttemptsFilter, and compares the
// texts that come out. Each test builds its own model, so no rows carry over. The C locale is
// given for both the stamps read and the texts shown, which keeps the expected dates and numbers
// independent of the machine.
class AttemptsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns()
    {
        AttemptsModel model{platform::RegionalForms(QLocale::c())};
        model.appendRecords(sampleRecords());
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.headerData(DateTimeColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Date and Time"));
        const QStringList first = {
            "Ann Lee", "Capitals", "11/5/2021 9:08:07 AM",           "83.33 %",
            "6 of 6",  "Yes",      "c:\\Test\\Tests\\Results\\a.csv"};
        // The expected texts stand in column order, so moving a column means moving its text here
        // too. Row 0 has five right of six, and 5 / 6 gives 83.33 %.
        for (int c = 0; c < AttemptColumnCount; ++c)
            QCOMPARE(model.index(0, c).data().toString(), first.at(c));
        QCOMPARE(model.index(3, ScoreColumn).data().toString(), QString());
        QCOMPARE(model.index(3, AnsweredColumn).data().toString(), QStringLiteral("0 of 6"));
        QCOMPARE(model.index(3, FinishedColumn).data().toString(), QStringLiteral("No"));
    }

    // An exam whose time ran out: the questions it left ("Wrong", no answer chosen) are not
    // answered, in the column and in its sorting.
    void timeUpQuestionsAreNotAnswered()
    {
        AttemptsModel model{platform::RegionalForms(QLocale::c())};
        AttemptsFilter filter;
        filter.setSourceModel(&model);
        // Di is added first, so the sort has to move Cy up. If the four T questions counted as
        // answered, both rows would read 6 of 6 and nothing would call for a swap. Cy's score is
        // still taken over all six questions: 1 / 6 is 16.67 %.
        model.appendRecords(read(capitalsRecord("Di", "11-8-2021_9 00 00_AM", "WWWWWW") +
                                     capitalsRecord("Cy", "11-9-2021_9 00 00_AM", "CWTTTT"),
                                 "c:\\Test\\Tests\\Results\\b.csv"));
        QCOMPARE(column(model, AnsweredColumn), (QStringList{"6 of 6", "2 of 6"}));
        QCOMPARE(column(model, ScoreColumn), (QStringList{"0 %", "16.67 %"}));
        filter.sort(AnsweredColumn, Qt::AscendingOrder);
        QCOMPARE(column(filter, StudentColumn), (QStringList{"Cy", "Di"}));
    }

    void sorting_data()
    {
        // Column and order travel as int, and the enum values are cast to match, because QTest
        // checks that each value streamed into a row has the declared column type.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("dates"); // the day of each row, in the sorted order
        // Dates sort as dates (11/12 after 11/5), scores as numbers, no score lowest.
        QTest::newRow("date, oldest first")
            << int(DateTimeColumn) << int(Qt::AscendingOrder) << QStringList{"5", "6", "7", "12"};
        QTest::newRow("date, newest first")
            << int(DateTimeColumn) << int(Qt::DescendingOrder) << QStringList{"12", "7", "6", "5"};
        // Compared as text, "83.33 %" would come before "100 %" in descending order. As numbers
        // the order is 100, 83.33, 50, and the unfinished attempt of the 7th comes last.
        QTest::newRow("score, highest first")
            << int(ScoreColumn) << int(Qt::DescendingOrder) << QStringList{"12", "5", "6", "7"};
        // Equal names keep the order in which they were added: Ann's 5th before her 12th, then
        // Bo's 6th before his 7th.
        QTest::newRow("student, then stable")
            << int(StudentColumn) << int(Qt::AscendingOrder) << QStringList{"5", "12", "6", "7"};
    }

    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, dates);
        AttemptsModel model{platform::RegionalForms(QLocale::c())};
        AttemptsFilter filter;
        filter.setSourceModel(&model);
        model.appendRecords(sampleRecords());
        filter.sort(column, Qt::SortOrder(order));
        QStringList days;
        // The fetched variable named column hides the helper, hence the leading colons. Section 1
        // between the slashes is the day: "11/5/2021 9:08:07 AM" gives "5".
        for (const QString &text : ::column(filter, DateTimeColumn))
            days << text.section(u'/', 1, 1);
        QCOMPARE(days, dates);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown"); // student and test of each row shown
        QTest::newRow("all") << ""
                             << ""
                             << ""
                             << QStringList{"Ann Lee Capitals", "Ann Lee Capitals", "Bo Capitals",
                                            "Bo Rivers"};
        QTest::newRow("one student") << "Bo"
                                     << ""
                                     << "" << QStringList{"Bo Capitals", "Bo Rivers"};
        QTest::newRow("one test") << ""
                                  << "Rivers"
                                  << "" << QStringList{"Bo Rivers"};
        // Both names occur in the sample, but never in the same record, so an empty result shows
        // that the conditions must hold together.
        QTest::newRow("student and test") << "Ann Lee"
                                          << "Rivers"
                                          << "" << QStringList{};
        QTest::newRow("student names are matched whole") << "Ann"
                                                         << ""
                                                         << "" << QStringList{};
        QTest::newRow("search ignores case, any column") << ""
                                                         << ""
                                                         << "rIVER" << QStringList{"Bo Rivers"};
        QTest::newRow("search in the shown date")
            << ""
            << ""
            << "11/12/2021" << QStringList{"Ann Lee Capitals"};
        // Ann has two attempts, and the search keeps the one whose score text holds 83.33 and
        // drops the one of 100 %.
        QTest::newRow("search within a student's") << "Ann Lee"
                                                   << ""
                                                   << "83.33" << QStringList{"Ann Lee Capitals"};
    }

    void filters()
    {
        QFETCH(QString, student);
        QFETCH(QString, test);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        AttemptsModel model{platform::RegionalForms(QLocale::c())};
        AttemptsFilter filter;
        filter.setSourceModel(&model);
        filter.setStudent(student);
        filter.setTest(test);
        filter.setSearchText(search);
        // Records arriving after the filters are set are filtered as well.
        model.appendRecords(sampleRecords().mid(0, 2));
        // The second half comes in a separate call, so rows added to an already filled model pass
        // the filters too. No sort is asked for, so the expected rows are in the order of the
        // sample.
        model.appendRecords(sampleRecords().mid(2));
        QStringList rows;
        for (int row = 0; row < filter.rowCount(); ++row)
            rows << filter.index(row, StudentColumn).data().toString() + u' ' +
                        filter.index(row, TestColumn).data().toString();
        QCOMPARE(rows, shown);
    }
};

// The guiless main creates a QCoreApplication, which is enough here because the tests read models
// and open no widgets. The moc file is included below because the class with Q_OBJECT is declared
// in this source file.
QTEST_GUILESS_MAIN(AttemptsModelTest)
#include "tst_attemptsmodel.moc"
