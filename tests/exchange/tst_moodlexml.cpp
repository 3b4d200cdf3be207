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
        QTest::newRow("true and false, the right one by its fraction")
            << quiz("<question type=\"truefalse\">\n"
                    "  <questiontext format=\"plain_text\"><text>The moon is a planet &lt;b&gt;."
                    "</text></questiontext>\n"
                    "  <answer fraction=\"0\"><text>true</text></answer>\n"
                    "  <answer fraction=\"100\"><text>false</text></answer>\n"
                    "</question>\n")
            << QString() << QStringList{"3: The moon is a planet <b>. = False [True] closed"}
            << QStringList{};
        QTest::newRow("short answer: the first with full credit")
            << quiz("<question type=\"shortanswer\">\n"
                    "  <questiontext><text>Who is buried there?</text></questiontext>\n"
                    "  <answer fraction=\"50\"><text>nobody at all</text></answer>\n"
                    "  <answer fraction=\"100.0000000\"><text>no one</text></answer>\n"
                    "  <answer fraction=\"100\"><text>nobody</text></answer>\n"
                    "</question>\n")
            << QString() << QStringList{"3: Who is buried there? = no one"} << QStringList{};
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

        QTest::newRow("HTML named entities read as characters, unknown ones as written")
            << quiz("<question type=\"multichoice\">\n"
                    "  <questiontext format=\"html\"><text>Caf&eacute; &uarr;&nbsp;up? "
                    "&lt;b&gt;bold&lt;/b&gt; &bogus; &Omega;</text></questiontext>\n"
                    "  <answer fraction=\"100\"><text>&eacute;t&eacute;</text></answer>\n"
                    "  <answer fraction=\"0\"><text>&laquo;x&raquo; &amp; y</text></answer>\n"
                    "</question>\n")
            << QString()
            << QStringList{QStringLiteral("3: Café ↑ up? bold &bogus; Ω = été [«x» & y]")}
            << QStringList{};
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
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Moodle XML"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // Broken XML, even after good questions, gives an error and nothing else.
    void brokenXmlGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("unclosed element at the end")
            << QByteArray("<quiz><question type=\"truefalse\"><questiontext><text>A?</text>"
                          "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                          "</question><question>");
        QTest::newRow("mismatched end tag") << QByteArray("<quiz><question></quiz>");
        QTest::newRow("an entity reference without its end")
            << QByteArray("<quiz><question type=\"truefalse\"><questiontext><text>&nope "
                          "</text></questiontext></question></quiz>");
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
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("HIDDEN-CONTENT");
        secret.close();
        const QByteArray url = QUrl::fromLocalFile(secret.fileName()).toEncoded();
        const QByteArray source =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"" + url +
            "\">]>\n<quiz><question type=\"truefalse\"><questiontext><text>A &x; B</text>"
            "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
            "<answer fraction=\"0\"><text>false</text></answer></question></quiz>";

        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        for (const auto &question : test.questions)
            QVERIFY2(!question.fluid.contains(u"HIDDEN"), qPrintable(question.fluid));
        QVERIFY2(!test.error.contains(u"HIDDEN"), qPrintable(test.error));
    }

    // Entities that expand into one another many times over are refused, not expanded.
    void entityExpansionIsRefused()
    {
        QByteArray source =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a0 \"xxxxxxxxxx\">\n";
        for (int i = 1; i < 10; ++i)
            source += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                      QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        source += "]>\n<quiz><question type=\"shortanswer\"><questiontext><text>&a9;</text>"
                  "</questiontext><answer fraction=\"100\"><text>x</text></answer></question>"
                  "</quiz>";

        const auto test = importQuestions(source, QStringLiteral("quiz.xml"));
        QVERIFY(!test.error.isEmpty());
        QVERIFY(test.questions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(MoodleXmlTest)
#include "tst_moodlexml.moc"
