/*
 * Feeds small kvtml documents held in strings to importQuestions and compares the result as lines
 * of text. Version 2 sources come from vocabulary(), version 1 sources are written out in full.
 * questionLines and leftOutLines turn the result into strings that begin with the line on which
 * the entry starts, as in "9: house = maison [jardin; porte]": question, right answer, then wrong
 * answers in brackets. An import ends here in one of two ways: an empty error with questions and
 * notes, or an error with both lists empty. The tests share no state, so none depends on another
 * having run.
 */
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
    // The fixed part takes eight lines: declaration, doctype, root and information one each, the
    // identifiers three, the opening of the entries one. A line break added here or inside the
    // identifiers argument shifts every number that the rows expect. The title carries an escaped
    // ampersand, so each row that checks the title also checks that it is decoded.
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

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but fills the table for the slot of the same name, which then runs once per row.
class KvtmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row streams its values in the order of the columns below, and their types must match
    // exactly. That is why even an empty list is written as QStringList{}.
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
        // The identifiers list 3 before 7, so column 3 is the question although the entry gives 7
        // first. Only the choices of the answer column count: "nope" is kept, and "chat", which
        // belongs to the question column, is dropped.
        QTest::newRow("columns in the identifiers' order, not the file order")
            << vocabulary("<entry id=\"0\"><translation id=\"7\"><text>chien</text>"
                          "<multiplechoice><choice>nope</choice></multiplechoice></translation>"
                          "<translation id=\"3\"><text>dog</text><multiplechoice><choice>chat"
                          "</choice></multiplechoice></translation></entry>\n",
                          "<identifier id=\"3\"><locale>en</locale></identifier>"
                          "<identifier id=\"7\"><locale>fr</locale></identifier>")
            << QStringList{"9: dog = chien [nope]"} << QStringList{};
        // Decimal 233 and hexadecimal E9 are the same letter, so both must read as é. The expected
        // text spells it as its two UTF-8 bytes; the "t" after the first pair ends the hex escape,
        // where a hex digit would have been taken into it.
        QTest::newRow("text is plain: references decoded, tags kept, quotes made single")
            << vocabulary("<entry id=\"0\"><translation id=\"0\"><text>a &lt;b&gt; \"c\"</text>"
                          "</translation><translation id=\"1\"><text>&#233;t&#xE9;</text>"
                          "</translation></entry>\n")
            << QStringList{QString::fromUtf8("9: a <b> 'c' = \xc3\xa9t\xc3\xa9")} << QStringList{};
        // A text of one blank counts as empty, like a column that is not there at all. The notes
        // keep the line of their own entry, and the good entry after them is still read.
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
        // Checked first because QCOMPARE leaves the test at the first mismatch: a refused file
        // then shows its error message rather than a puzzling difference between lists.
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("kvtml"));
        QCOMPARE(test.title, QStringLiteral("Words & more"));
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // Version 1: <e> entries of <o> and <t>, wrong answers in <mc>; the title an attribute;
    // the first entry's "l" attributes name the columns unless they are language codes.
    void readsVersion1_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // Only the first entry names its columns, yet the lead-in "State -> Capital:" is expected
        // on the second one too. "Montgomery" is dropped from the choices because it is the
        // answer, and of Alaska's two <t> elements only the first, "Juneau", is used.
        QTest::newRow("columns named, multiple choice")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
                          "<kvtml encoding=\"UTF-8\" generator=\"hand\" cols=\"2\" "
                          "title=\"States &amp; capitals\">\n"
                          "<e><o width=\"250\" l=\"State\">Alabama</o>"
                          "<t width=\"250\" l=\"Capital\">Montgomery</t>"
                          "<mc><m1>Mobile</m1><m2>Montgomery</m2><m3>Huntsville</m3></mc></e>\n"
                          "<e><o>Alaska</o><t>Juneau</t><t>Anchorage</t></e>\n"
                          "<e><o>Arizona</o></e>\n"
                          "</kvtml>\n")
            << QStringLiteral("States & capitals")
            << QStringList{"4: State -> Capital: | Alabama = Montgomery [Mobile; Huntsville]",
                           "5: State -> Capital: | Alaska = Juneau"}
            << QStringList{"6: no answer (second column empty)"};
        QTest::newRow("language codes name no column")
            << QByteArray("<kvtml><e><o l=\"en\">house</o><t l=\"de_CH\">Huus</t></e>"
                          "<e><o>cat</o><t>Chatz</t></e></kvtml>")
            << QString() << QStringList{"1: house = Huus", "1: cat = Chatz"} << QStringList{};
    }
    void readsVersion1()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(source, QStringLiteral("old.kvtml"));
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("kvtml"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // kvtml 2 identifiers with names give the lead-in, as the file writes them.
    void namedColumnsGiveTheLeadIn()
    {
        // The second identifier has a name but no locale, so the lead-in must not depend on a
        // locale being present.
        const auto test = importQuestions(
            vocabulary("<entry id=\"0\"><translation id=\"0\"><text>Alabama</text></translation>"
                       "<translation id=\"1\"><text>Montgomery</text></translation></entry>\n",
                       "<identifier id=\"0\"><name>State</name><locale>en</locale></identifier>"
                       "<identifier id=\"1\"><name>Capital</name></identifier>"),
            QStringLiteral("states.kvtml"));
        QCOMPARE(questionLines(test), QStringList{"9: State -> Capital: | Alabama = Montgomery"});
    }

    void refusedFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        // The entries are ones that version 1 would accept, which leaves the version attribute as
        // the reason for the refusal.
        QTest::newRow("version 3")
            << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"3.0\"><e><o>house</o>"
                          "<t>maison</t></e></kvtml>\n");
        // The first entry is complete, but the second closes <entry> while <translation> is still
        // open. The good entry must not be handed over, or a damaged file would pass for a shorter
        // one.
        QTest::newRow("broken after good entries")
            << vocabulary("<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                          "<translation id=\"1\"><text>b</text></translation></entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text>c</text></entry>\n");
    }
    void refusedFilesGiveNothing()
    {
        QFETCH(QByteArray, source);
        const auto test = importQuestions(source, QStringLiteral("words.kvtml"));
        // Only the presence of a message is required, so its wording can change without breaking
        // the test.
        QVERIFY(!test.error.isEmpty());
        QVERIFY(test.questions.isEmpty());
        QVERIFY(test.leftOut.isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(KvtmlTest)
#include "tst_kvtml.moc"
