#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTest>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

namespace {

// A kvtml 2 file with two columns and the given entries, which begin on line 9.
QByteArray vocabulary(const QByteArray &entries,
                      const QByteArray &identifiers = "<identifier id=\"0\"><locale>en</locale>"
                                                      "</identifier><identifier id=\"1\">"
                                                      "<locale>fr</locale></identifier>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://example.invalid/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           "<information><generator>hand</generator><title>Words &amp; more</title>"
           "</information>\n"
           "<identifiers>\n" +
           identifiers +
           "\n"
           "</identifiers>\n"
           "<entries><!-- one entry a line -->\n" +
           entries + "</entries>\n</kvtml>\n";
}

} // namespace

class KvtmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEntries_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("first column the question, second the answer, its choices wrong")
            << vocabulary("<entry id=\"0\">\n"
                          "  <translation id=\"0\"><text>house</text></translation>\n"
                          "  <translation id=\"1\"><text>maison</text>\n"
                          "    <multiplechoice><choice>jardin</choice><choice>maison</choice>"
                          "<choice>porte</choice></multiplechoice>\n"
                          "  </translation>\n"
                          "</entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text>cat</text></translation>"
                          "<translation id=\"1\"><text>chat</text><comment>m.</comment>"
                          "</translation></entry>\n")
            << QStringList{"9: house = maison [jardin; porte]", "15: cat = chat"} << QStringList{};
        QTest::newRow("columns in the identifiers' order, not the file order")
            << vocabulary("<entry id=\"0\"><translation id=\"7\"><text>chien</text>"
                          "<multiplechoice><choice>nope</choice></multiplechoice></translation>"
                          "<translation id=\"3\"><text>dog</text><multiplechoice><choice>chat"
                          "</choice></multiplechoice></translation></entry>\n",
                          "<identifier id=\"3\"><locale>en</locale></identifier>"
                          "<identifier id=\"7\"><locale>fr</locale></identifier>")
            << QStringList{"9: dog = chien [nope]"} << QStringList{};
        QTest::newRow("text is plain: references decoded, tags kept, quotes made single")
            << vocabulary("<entry id=\"0\"><translation id=\"0\"><text>a &lt;b&gt; \"c\"</text>"
                          "</translation><translation id=\"1\"><text>&#233;t&#xE9;</text>"
                          "</translation></entry>\n")
            << QStringList{QString::fromUtf8("9: a <b> 'c' = \xc3\xa9t\xc3\xa9")} << QStringList{};
        QTest::newRow("entries without a question or an answer are left out")
            << vocabulary("<entry id=\"0\"><translation id=\"0\"><text>lonely</text>"
                          "</translation></entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text> </text></translation>"
                          "<translation id=\"1\"><text>answer</text></translation></entry>\n"
                          "<entry id=\"2\"><translation id=\"0\"><text>kept</text></translation>"
                          "<translation id=\"1\"><text>yes</text></translation></entry>\n")
            << QStringList{"11: kept = yes"}
            << QStringList{"9: no answer (second column empty)",
                           "10: no question (first column empty)"};
    }
    void readsEntries()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(source, QStringLiteral("words.kvtml"));
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("kvtml"));
        QCOMPARE(test.title, QStringLiteral("Words & more"));
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    void refusedFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("version 1")
            << QByteArray("<?xml version=\"1.0\"?>\n<kvtml><e><o>house</o><t>maison</t></e>"
                          "</kvtml>\n");
        QTest::newRow("broken after good entries")
            << vocabulary("<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                          "<translation id=\"1\"><text>b</text></translation></entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text>c</text></entry>\n");
    }
    void refusedFilesGiveNothing()
    {
        QFETCH(QByteArray, source);
        const auto test = importQuestions(source, QStringLiteral("words.kvtml"));
        QVERIFY(!test.error.isEmpty());
        QVERIFY(test.questions.isEmpty());
        QVERIFY(test.leftOut.isEmpty());
    }
};

QTEST_GUILESS_MAIN(KvtmlTest)
#include "tst_kvtml.moc"
