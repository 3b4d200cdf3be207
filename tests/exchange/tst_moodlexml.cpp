/*
 * Runs importQuestions on Moodle XML built in memory and compares the questions, the notes about
 * skipped ones and the error. Two outcomes are kept apart throughout: a question that cannot be
 * used costs only itself and leaves a note with its line, while XML that is broken or exceeds a
 * limit gives an error and no questions. Most sources are wrapped by quiz(), and the tables supply
 * the expected strings, which questionLines and leftOutLines produce from the result. The last
 * tests cover entities: names known to HTML, names the file declares, references to other files
 * and nested expansion.
 */
#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

namespace {

QByteArray quiz(const QByteArray &questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

} // namespace

// Holds no fields: each test builds its own source and result, so tests can be added, removed or
// run singly without touching the others.
class MoodleXmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsQuestions_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // Full credit makes the right answer, zero or less a wrong one: 0 gives Lyon and -50 gives
        // Nice. Versailles with 33.33333 is partly right, so it may appear on neither side. The
        // HTML is reduced to one line of text: <br> leaves a blank between "of" and "France", and
        // the double quotes become single ones.
        QTest::newRow("multiple choice in HTML, partial credit dropped")
            << quiz("<question type=\"multichoice\">\n"
                    "  <name><text>Capital</text></name>\n"
                    "  <questiontext format=\"html\">\n"
                    "    <text><![CDATA[<p>What is the <b>capital</b> of<br>France &amp; "
                    "&quot;home&quot;?</p>]]></text>\n"
                    "  </questiontext>\n"
                    "  <single>true</single>\n"
                    "  <answer fraction=\"100\" format=\"html\"><text>&lt;p&gt;Paris&lt;/p&gt;"
                    "</text><feedback><text>Yes</text></feedback></answer>\n"
                    "  <answer fraction=\"0\"><text>Lyon</text></answer>\n"
                    "  <answer fraction=\"33.33333\"><text>Versailles</text></answer>\n"
                    "  <answer fraction=\"-50\"><text>Nice</text></answer>\n"
                    "</question>\n")
            << QString()
            << QStringList{"3: What is the capital of France & 'home'? = Paris [Lyon; Nice]"}
            << QStringList{};
        // The right answer is listed second here, so taking the first would fail. Because the
        // format is plain text, "<b>" is content and stays, unlike in the HTML row above. The
        // answers come back capitalised, and "closed" is printed in this table for true/false
        // questions only.
        QTest::newRow("true and false, the right one by its fraction")
            << quiz("<question type=\"truefalse\">\n"
                    "  <questiontext format=\"plain_text\"><text>The moon is a planet &lt;b&gt;."
                    "</text></questiontext>\n"
                    "  <answer fraction=\"0\"><text>true</text></answer>\n"
                    "  <answer fraction=\"100\"><text>false</text></answer>\n"
                    "</question>\n")
            << QString() << QStringList{"3: The moon is a planet <b>. = False [True] closed"}
            << QStringList{};
        // "100.0000000" has to count as full credit, so the fraction is read as a number and not
        // compared as text. The half-right answer and the later full one, "nobody", are both
        // dropped; neither turns into a wrong answer.
        QTest::newRow("short answer: the first with full credit")
            << quiz("<question type=\"shortanswer\">\n"
                    "  <questiontext><text>Who is buried there?</text></questiontext>\n"
                    "  <answer fraction=\"50\"><text>nobody at all</text></answer>\n"
                    "  <answer fraction=\"100.0000000\"><text>no one</text></answer>\n"
                    "  <answer fraction=\"100\"><text>nobody</text></answer>\n"
                    "</question>\n")
            << QString() << QStringList{"3: Who is buried there? = no one"} << QStringList{};
        // Each pair repeats the common text in front of its own, and both report the line of the
        // enclosing question. Lima has no partner and is therefore wrong for every pair. The
        // answers of the other pairs are not added: Canada lists Lima but not Tokyo.
        QTest::newRow("matching: one question per pair, a pair without text gives a wrong answer")
            << quiz("<question type=\"matching\">\n"
                    "  <questiontext><text>Match the capitals.</text></questiontext>\n"
                    "  <subquestion format=\"html\"><text><![CDATA[<p>Canada</p>]]></text>"
                    "<answer><text>Ottawa</text></answer></subquestion>\n"
                    "  <subquestion><text>Japan</text><answer><text>Tokyo</text></answer>"
                    "</subquestion>\n"
                    "  <subquestion><text></text><answer><text>Lima</text></answer></subquestion>\n"
                    "</question>\n")
            << QString()
            << QStringList{"3: Match the capitals. | Canada = Ottawa [Lima]",
                           "3: Match the capitals. | Japan = Tokyo [Lima]"}
            << QStringList{};
        QTest::newRow("the title from the first category")
            << quiz("<question type=\"category\"><category><text>$course$/top/World "
                    "capitals</text></category></question>\n"
                    "<question type=\"truefalse\"><questiontext><text>Paris is in France."
                    "</text></questiontext><answer fraction=\"100\"><text>true</text></answer>"
                    "<answer fraction=\"0\"><text>false</text></answer></question>\n"
                    "<question type=\"category\"><category><text>$course$/top/Later"
                    "</text></category></question>\n")
            << QStringLiteral("World capitals")
            << QStringList{"4: Paris is in France. = True [False] closed"} << QStringList{};

        // XML itself predefines only lt, gt, amp, quot and apos, so names such as eacute need the
        // importer's help. The escaped <b> tags become real tags once the XML is decoded and are
        // then removed, which leaves "bold".
        QTest::newRow("HTML named entities read as characters")
            << quiz("<question type=\"multichoice\">\n"
                    "  <questiontext format=\"html\"><text>Caf&eacute; &uarr;&nbsp;up? "
                    "&lt;b&gt;bold&lt;/b&gt; &Omega;</text></questiontext>\n"
                    "  <answer fraction=\"100\"><text>&eacute;t&eacute;</text></answer>\n"
                    "  <answer fraction=\"0\"><text>&laquo;x&raquo; &amp; y</text></answer>\n"
                    "</question>\n")
            << QString() << QStringList{QStringLiteral("3: Café ↑ up? bold Ω = été [«x» & y]")}
            << QStringList{};
        // The reference is well formed, only its name is unknown, so this is a note and not an
        // error. The question after it is still read.
        QTest::newRow("an unknown name costs its own question only")
            << quiz("<question type=\"shortanswer\"><questiontext><text>A &bogus; B</text>"
                    "</questiontext><answer fraction=\"100\"><text>x</text></answer>"
                    "</question>\n" // 3
                    "<question type=\"shortanswer\"><questiontext><text>Kept &amp; read"
                    "</text></questiontext><answer fraction=\"100\"><text>y</text></answer>"
                    "</question>\n") // 4
            << QString() << QStringList{"4: Kept & read = y"}
            << QStringList{"3: '&bogus;' is no character name that HTML knows"};
        QTest::newRow("every kind that is left out, with its line")
            << quiz("<question type=\"essay\"><questiontext><text>Write.</text></questiontext>"
                    "</question>\n" // 3
                    "<question type=\"numerical\"><questiontext><text>When?</text>"
                    "</questiontext><answer fraction=\"100\"><text>1822</text></answer>"
                    "</question>\n" // 4
                    "<question type=\"description\"><questiontext><text>Read this.</text>"
                    "</questiontext></question>\n" // 5
                    "<question type=\"multianswer\"><questiontext><text>{1:SA:=x}</text>"
                    "</questiontext></question>\n" // 6
                    "<question type=\"multichoice\"><questiontext><text>Which two?</text>"
                    "</questiontext><single>false</single>"
                    "<answer fraction=\"50\"><text>a</text></answer>"
                    "<answer fraction=\"50\"><text>b</text></answer>"
                    "<answer fraction=\"-100\"><text>c</text></answer></question>\n" // 7
                    "<question type=\"multichoice\"><questiontext><text>None?</text>"
                    "</questiontext><answer fraction=\"0\"><text>a</text></answer>"
                    "</question>\n" // 8
                    "<question type=\"shortanswer\"><questiontext><text>Half?</text>"
                    "</questiontext><answer fraction=\"50\"><text>a</text></answer>"
                    "</question>\n" // 9
                    "<question type=\"multichoice\"><questiontext><text></text></questiontext>"
                    "<answer fraction=\"100\"><text>a</text></answer></question>\n" // 10
                    "<question type=\"truefalse\"><questiontext><text>Kept?</text>"
                    "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                    "<answer fraction=\"0\"><text>false</text></answer></question>\n" // 11
                    "<question><questiontext><text>No type.</text></questiontext>"
                    "</question>\n") // 12
            << QString() << QStringList{"11: Kept? = True [False] closed"}
            << QStringList{"3: an essay question",
                           "4: a numerical question",
                           "5: a description, not a question",
                           "6: a question of type 'multianswer'",
                           "7: several right answers",
                           "8: no right answer",
                           "9: no answer with full credit",
                           "10: no question text",
                           "12: a question without a type"};
    }
    void readsQuestions()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        // Skipped questions are not an error: even the row with nine notes expects an empty string
        // here.
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Moodle XML"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // Every named reference of HTML is read as the text it stands for, in plain text through
    // the XML reader and in HTML text (where the reference stands inside CDATA) through the
    // HTML reading; a name HTML does not know leaves its question out with a note.
    void readsHtmlNamedReferences_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // Kept as QByteArray because the columns have that type; a bare string literal streamed
        // into a row would be stored as a QString and not match.
        const QByteArray plain = "plain_text";
        const QByteArray html = "html";
        QTest::newRow("an arrow") << plain << QByteArray("up &uarr; here")
                                  << QStringList{QStringLiteral("3: up \u2191 here = x")}
                                  << QStringList{};
        // The expected string has an ordinary blank between the letters, not U+00A0.
        QTest::newRow("a no-break space, a blank in a test")
            << plain << QByteArray("a&nbsp;b") << QStringList{"3: a b = x"} << QStringList{};
        QTest::newRow("a letter with an accent")
            << plain << QByteArray("caf&eacute;") << QStringList{QStringLiteral("3: caf\u00e9 = x")}
            << QStringList{};
        // One name can stand for a base character plus a combining one, here U+2242 and U+0338, so
        // a lookup that returns a single code point is not enough.
        QTest::newRow("two code points")
            << plain << QByteArray("a &NotEqualTilde; b")
            << QStringList{QStringLiteral("3: a \u2242\u0338 b = x")} << QStringList{};
        QTest::newRow("two code points, the first a markup character")
            << plain << QByteArray("&nvlt;b&nvgt;")
            << QStringList{QStringLiteral("3: <\u20d2b>\u20d2 = x")} << QStringList{};
        // Replacement happens once. "&AMP;" gives "&", and the "lt;" behind it stays as it is, so
        // the result is "&lt;"; a second pass would turn it into "<".
        QTest::newRow("a markup character by a name XML does not know")
            << plain << QByteArray("&AMP;lt; &LT;p&GT;")
            << QStringList{QStringLiteral("3: &lt; <p> = x")} << QStringList{};
        // Covers the ends of the name list and its longest entry, where a search or a length limit
        // would be off by one. The bar in this text comes from the source and is not the separator
        // used for common texts.
        QTest::newRow("the first and the last name, and the longest")
            << plain << QByteArray("&AElig; &zwnj;| &CounterClockwiseContourIntegral;")
            << QStringList{QStringLiteral("3: \u00c6 \u200c| \u2233 = x")} << QStringList{};
        // U+1D504 takes two UTF-16 units in a QString, so code that stores one unit per character
        // would cut it. The escape needs the capital \U with eight digits.
        QTest::newRow("a character past the first plane")
            << plain << QByteArray("&Afr;") << QStringList{QStringLiteral("3: \U0001D504 = x")}
            << QStringList{};
        QTest::newRow("case matters: Uarr is another arrow")
            << plain << QByteArray("&Uarr;") << QStringList{QStringLiteral("3: \u219f = x")}
            << QStringList{};
        // The one row in HTML format. CDATA lets the raw <p> through the XML reader, so both the
        // tag and the references are left for the HTML step, which must also handle a name with
        // two code points.
        QTest::newRow("HTML text: two code points inside CDATA")
            << html << QByteArray("<![CDATA[<p>a &NotEqualTilde; &eacute;</p>]]>")
            << QStringList{QStringLiteral("3: a \u2242\u0338 \u00e9 = x")} << QStringList{};
        QTest::newRow("an unknown name")
            << plain << QByteArray("A &bogus; B") << QStringList{}
            << QStringList{"3: '&bogus;' is no character name that HTML knows"};
        QTest::newRow("a known name in the wrong case is unknown")
            << plain << QByteArray("&EACUTE;") << QStringList{}
            << QStringList{"3: '&EACUTE;' is no character name that HTML knows"};
        // The whole name up to the semicolon has to match. HTML itself would accept "&amp" without
        // its semicolon and go on with "x;", so matching by prefix would wrongly keep this
        // question.
        QTest::newRow("a known name with letters after it is another name")
            << plain << QByteArray("&ampx;") << QStringList{}
            << QStringList{"3: '&ampx;' is no character name that HTML knows"};
    }
    void readsHtmlNamedReferences()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(
            quiz("<question type=\"shortanswer\">\n"
                 "  <questiontext format=\"" +
                 format + "\"><text>" + text +
                 "</text></questiontext><answer fraction=\"100\"><text>x</text></answer>"
                 "</question>\n"),
            QStringLiteral("quiz.xml"));
        QCOMPARE(test.error, QString());
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // A name that the file declares itself is its own, not HTML's.
    void aDeclaredNameIsTheFilesOwn()
    {
        const QByteArray source = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY uarr "
                                  "\"mine\">]>\n<quiz><question type=\"shortanswer\">"
                                  "<questiontext><text>&uarr;</text></questiontext><answer "
                                  "fraction=\"100\"><text>x</text></answer></question></quiz>\n";
        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        QCOMPARE(test.error, QString());
        QCOMPARE(questionLines(test), QStringList{"3: mine = x"});
    }

    // Broken XML, even after good questions, gives an error and nothing else.
    void brokenXmlGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        // The first question is complete when the input ends inside the second, so an importer
        // that returned what it had read so far would fail here.
        QTest::newRow("unclosed element at the end")
            << QByteArray("<quiz><question type=\"truefalse\"><questiontext><text>A?</text>"
                          "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                          "</question><question>");
        QTest::newRow("mismatched end tag") << QByteArray("<quiz><question></quiz>");
        // Without a semicolon this is not a reference at all but malformed XML. It therefore
        // refuses the whole file, where "&bogus;" costs one question.
        QTest::newRow("an entity reference without its end")
            << QByteArray("<quiz><question type=\"truefalse\"><questiontext><text>&nope "
                          "</text></questiontext></question></quiz>");
        // With the root this makes 301 levels. The tags all match, so the depth alone can be the
        // reason for the error.
        QTest::newRow("nested deeper than the limit")
            << QByteArray("<quiz>" + QByteArray("<a>").repeated(300) +
                          QByteArray("</a>").repeated(300) + "</quiz>");
    }
    void brokenXmlGivesNothing()
    {
        QFETCH(QByteArray, source);
        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        QVERIFY(!test.error.isEmpty());
        QVERIFY(test.questions.isEmpty());
        QVERIFY(test.leftOut.isEmpty());
    }

    // A file may name another file as an entity; its content is never read.
    void externalEntitiesAreNotLoaded()
    {
        // The directory and the file in it are deleted when dir goes out of scope, also when a
        // check ends the test early.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("HIDDEN-CONTENT");
        // Closing flushes the text to disk. Otherwise an importer that did load the entity might
        // find an empty file, and the test would pass without proving anything.
        secret.close();
        // An encoded file URL is plain ASCII with blanks escaped, so it fits into the quoted
        // system identifier whatever the temporary path looks like.
        const QByteArray url = QUrl::fromLocalFile(secret.fileName()).toEncoded();
        const QByteArray source =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"" + url +
            "\">]>\n<quiz><question type=\"truefalse\"><questiontext><text>A &x; B</text>"
            "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
            "<answer fraction=\"0\"><text>false</text></answer></question></quiz>";

        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        // Whether the question is kept, skipped or the file refused is left open; the loop may run
        // zero times. What counts is that the content of the other file does not reach a
        // question's text or, below, the error message.
        for (const auto &imported : test.questions)
            QVERIFY2(!imported.question.fluid.contains(u"HIDDEN"),
                     qPrintable(imported.question.fluid));
        QVERIFY2(!test.error.contains(u"HIDDEN"), qPrintable(test.error));
    }

    // Entities that expand into one another many times over are refused, not expanded.
    void entityExpansionIsRefused()
    {
        // Each entity consists of ten references to the one before. a0 has 10 characters, a1 has
        // 100, and a9 would have 10 to the power of 10, from a source of less than a kilobyte.
        QByteArray source =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a0 \"xxxxxxxxxx\">\n";
        for (int i = 1; i < 10; ++i)
            source += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                      QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        // Only a9 is used in the text, and that single reference pulls in the whole chain.
        source += "]>\n<quiz><question type=\"shortanswer\"><questiontext><text>&a9;</text>"
                  "</questiontext><answer fraction=\"100\"><text>x</text></answer></question>"
                  "</quiz>";

        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        // The refusal has to come before the text is built; an importer that expanded everything
        // first would run out of time or memory instead of reaching this check.
        QVERIFY(!test.error.isEmpty());
        QVERIFY(test.questions.isEmpty());
    }
};

// No window is needed, so a QCoreApplication is enough. The moc output for the class above is
// included last, once the class is defined.
QTEST_GUILESS_MAIN(MoodleXmlTest)
#include "tst_moodlexml.moc"
