#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTest>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

class DelimitedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRows_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("tabs: question, answer, then wrong answers")
            << QByteArray("France\tParis\tLyon\tNice\n"
                          "Italy\tRome\n"
                          "\n"
                          "Spain\tMadrid\t\tMadrid\tSevilla\n")
            << QString()
            << QStringList{"1: France = Paris [Lyon; Nice]", "2: Italy = Rome",
                           "4: Spain = Madrid [Sevilla]"}
            << QStringList{};
        QTest::newRow("commas with quoted fields over lines and doubled quotes")
            << QByteArray("\"Paris, France\",capital\r\n"
                          "\"Say \"\"hello\"\"\",\"two\r\nlines\",wrong\r\n"
                          "last,one\r\n")
            << QString()
            << QStringList{"1: Paris, France = capital", "2: Say 'hello' = two lines [wrong]",
                           "4: last = one"}
            << QStringList{};
        QTest::newRow("semicolons, taken before commas")
            << QByteArray("apple, red;fruit;vegetable\nsome text;other text\n") << QString()
            << QStringList{"1: apple, red = fruit [vegetable]", "2: some text = other text"}
            << QStringList{};
        QTest::newRow("headers: separator, HTML, deck, special columns, comments")
            << QByteArray("#separator:Pipe\n"
                          "#html:true\n"
                          "#deck:Capitals\n"
                          "#tags column:3\n"
                          "#guid column:4\n"
                          "#columns:Front|Back|Tags|Id\n"
                          "<b>France</b>|Paris &amp; more<br>|geo|abc123|Lyon\n"
                          "# a comment\n"
                          "Italy|Rome|geo|def456\n")
            << QStringLiteral("Capitals")
            << QStringList{"7: France = Paris & more [Lyon]", "9: Italy = Rome"} << QStringList{};
        QTest::newRow("HTML taken as written without the header")
            << QByteArray("#separator:tab\n#html:false\nIs <b>&amp;</b> markup?\tyes\n")
            << QString() << QStringList{"3: Is <b>&amp;</b> markup? = yes"} << QStringList{};
        QTest::newRow("an old tags line at the top")
            << QByteArray("tags:geo europe\nFrance;Paris\n") << QString()
            << QStringList{"2: France = Paris"} << QStringList{};
        QTest::newRow("rows left out: no answer, no question, an unclosed quote")
            << QByteArray("alone\tin its row\n"
                          "no answer\n"
                          "\tno question\n"
                          "kept\tyes\n"
                          "\"never closed\tno\n"
                          "more\n")
            << QString() << QStringList{"1: alone = in its row", "4: kept = yes"}
            << QStringList{"2: no answer", "3: no question text",
                           "5: a quoted field without its closing quote"};
    }
    void readsRows()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(source, QStringLiteral("cards.csv"));
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Delimited text"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }
};

QTEST_GUILESS_MAIN(DelimitedTest)
#include "tst_delimited.moc"
