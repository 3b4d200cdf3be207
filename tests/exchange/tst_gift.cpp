/*
 * Runs GIFT source text through importQuestions and compares the outcome, as lists of plain
 * strings, with what each row expects. Two data-driven tests share this shape: a slot ending in
 * _data fills a table, and Qt Test then runs the slot of the same name once for each row.
 * questionLines and leftOutLines flatten the imported result to one string per entry, headed by
 * the source line where the block begins, so a row checks text, order and line counting at once.
 * The first test covers questions and the reasons for leaving some out, the second the title taken
 * from category lines.
 */
#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTest>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

// Expected questions are written as "line: text = answer [wrong; wrong]". A lead-in, where there
// is one, stands before " | ", the brackets are missing when there are no wrong answers, and "
// closed" marks a question with closed choices.
class GiftTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsQuestions_data()
    {
        // Column names and types must agree with the QFETCH lines of the test slot, and each row
        // must stream exactly these types in this order. That is why rows spell out QByteArray and
        // an empty QStringList{}: Qt Test stops on a mismatch at run time, not when compiling.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("multiple choice: the ~ answers are the wrong ones")
            << QByteArray("Who is buried in the tomb?{~Grant ~Jefferson =no one}\n")
            << QStringList{"1: Who is buried in the tomb? = no one [Grant; Jefferson]"}
            << QStringList{};
        // An answer set with text after it leaves a gap of five underscores in the question, even
        // if only a full stop follows. A set at the very end, as in the row before, leaves nothing
        // behind.
        QTest::newRow("missing word, answers over several indented lines")
            << QByteArray("The holiday falls on the {\n"
                          "    ~second\n"
                          "    ~third\n"
                          "    =fourth\n"
                          "} Thursday of November.\n")
            << QStringList{"1: The holiday falls on the _____ Thursday of November. = fourth "
                           "[second; third]"}
            << QStringList{};
        // The name between the double colons is dropped from the text, and the line break inside
        // the question becomes a single blank.
        QTest::newRow("question text over two lines")
            << QByteArray("::Kanji::Japanese characters originally\n"
                          "came from what country? {=China}\n")
            << QStringList{"1: Japanese characters originally came from what country? = China"}
            << QStringList{};
        // The opposite word is supplied as the one wrong answer, and the short and long forms give
        // the same "True" or "False". Feedback after # is dropped. The numbers 1, 3 and 5 show
        // that blank lines are counted.
        QTest::newRow("true and false, long and short, with feedback")
            << QByteArray("The sun rises in the east.{T}\n\n"
                          "The moon is a planet.{FALSE#It is a moon.}\n\n"
                          "Water is wet.{true}\n")
            << QStringList{"1: The sun rises in the east. = True [False] closed",
                           "3: The moon is a planet. = False [True] closed",
                           "5: Water is wet. = True [False] closed"}
            << QStringList{};
        // "nobody at all" has only half credit and is passed over, so "no one" wins. The second
        // full answer, "nobody", is dropped and does not become a wrong answer. An answer set
        // without any mark, {four}, also counts as a short answer.
        QTest::newRow("short answer: the first answer with full credit")
            << QByteArray("Who is buried there?{=%50%nobody at all =no one =nobody}\n\n"
                          "Two plus two equals {four}.\n")
            << QStringList{"1: Who is buried there? = no one",
                           "3: Two plus two equals _____. = four"}
            << QStringList{};
        QTest::newRow("matching: one question per pair, the text as lead-in")
            << QByteArray("Match the capitals. {\n"
                          "  =Canada -> Ottawa\n"
                          "  =Italy  -> Rome\n"
                          "  =Japan  -> Tokyo\n"
                          "  = -> Lima\n"
                          "}\n")
            << QStringList{"1: Match the capitals. | Canada = Ottawa [Lima]",
                           "1: Match the capitals. | Italy = Rome [Lima]",
                           "1: Match the capitals. | Japan = Tokyo [Lima]"}
            << QStringList{};
        // The raw string keeps the backslashes as GIFT sees them. Only an unescaped mark opens an
        // answer: in "= \= 2 + 3" the first = says the answer is right and the second is its text,
        // hence the doubled "= =" expected here. The \n gives one blank, like a real line break.
        QTest::newRow("escapes of the marks, the backslash and the line break")
            << QByteArray(R"(Which sum \{in braces\} gives 5\: \#1 \\ \n next line? {
  ~ \= 2 + 2
  = \= 2 + 3
  ~ \~ 2 + 4 }
)")
            << QStringList{R"(1: Which sum {in braces} gives 5: #1 \ next line? = = 2 + 3 )"
                           R"([= 2 + 2; ~ 2 + 4])"}
            << QStringList{};
        QTest::newRow("comments, names and a comment inside the answers")
            << QByteArray("// Geography\n"
                          "  // indented comment\n"
                          "::Q1:: What is the capital of France? {\n"
                          "// a note\n"
                          "=Paris ~Lyon}\n")
            << QStringList{"3: What is the capital of France? = Paris [Lyon]"} << QStringList{};
        // Without a marker the text is treated as HTML, as the last question shows. Under [plain]
        // the <b> stays, and under [markdown] even &amp; stays undecoded.
        QTest::newRow("HTML is taken as its text, plain and markdown as written")
            << QByteArray("::A::[html]<p>Is <b>2</b> &lt; 3 &amp;&nbsp;true?</p>{T}\n\n"
                          "::B::[plain]Is 1 <b> 2?{F}\n\n"
                          "::C::[markdown]Is *this* &amp; that?{T}\n\n"
                          "Is <i>this</i> HTML by default?{T}\n")
            << QStringList{"1: Is 2 < 3 & true? = True [False] closed",
                           "3: Is 1 <b> 2? = False [True] closed",
                           "5: Is *this* &amp; that? = True [False] closed",
                           "7: Is this HTML by default? = True [False] closed"}
            << QStringList{};
        // Markers are removed from answers and pairs too, but the question's own format decides
        // about the markup: Canada keeps its <b> tags under [markdown] despite its own [html],
        // while "yes" loses its <i> tags in the [html] question.
        QTest::newRow("format markers go wherever they stand")
            << QByteArray("::M::[markdown]Match. {\n"
                          "  =[html]<b>Canada</b> -> [plain]Ottawa\n"
                          "  =[moodle]Italy -> Rome\n"
                          "}\n\n"
                          "[html]Pick. {=[html]<i>yes</i> ~[plain]no}\n")
            << QStringList{"1: Match. | <b>Canada</b> = Ottawa", "1: Match. | Italy = Rome",
                           "6: Pick. = yes [no]"}
            << QStringList{};
        // Bethlehem, worth 25%, is in neither list: it is not fully right and must not be offered
        // as wrong. Rome has a negative weight and stays a wrong answer.
        QTest::newRow("feedback and weights: partial credit is no wrong answer")
            << QByteArray("Where was he from? {\n"
                          "~Jerusalem#An important city, but no.\n"
                          "~%25%Bethlehem#Born there.\n"
                          "~%-50%Rome\n"
                          "=Nazareth#Yes!\n"
                          "####General feedback.}\n")
            << QStringList{"1: Where was he from? = Nazareth [Jerusalem; Rome]"} << QStringList{};
        // The literals are split after \xa7 and \x87 because a hexadecimal escape takes in all hex
        // digits that follow, and the next letter, "a", is one.
        QTest::newRow("double quotes become single quotes, other characters stay")
            << QByteArray("Qu'est-ce que \"\xc3\xa7"
                          "a\"? {=\xc3\x87"
                          "a ~Non}\n")
            << QStringList{QString::fromUtf8("1: Qu'est-ce que '\xc3\xa7"
                                             "a'? = \xc3\x87"
                                             "a [Non]")}
            << QStringList{};
        // No blank line is needed before ::B::, since the braces before it are closed. Within open
        // braces a line starting with :: is answer text, hence the answer "c ::x". The fault in
        // question C costs only that question; D is still read.
        QTest::newRow("a titled question after a closed answer set begins a new question")
            << QByteArray("::A:: One? {=a ~b}\n"
                          "::B:: Two? {\n"
                          "=c\n"
                          "::x ~d}\n"
                          "::C:: Three {=e ~f} and {=g}\n"
                          "::D:: Four? {=h ~i}\n")
            << QStringList{"1: One? = a [b]", "2: Two? = c ::x [d]", "6: Four? = h [i]"}
            << QStringList{"5: more than one answer set in braces"};
        QTest::newRow("blank lines of blanks and CR LF line ends")
            << QByteArray("One?{=a ~b}\r\n  \t\r\nTwo?{=c ~d}\r\n")
            << QStringList{"1: One? = a [b]", "3: Two? = c [d]"} << QStringList{};

        QTest::newRow("every kind that is left out, with its line")
            << QByteArray("Write an essay. {}\n"                                // 1
                          "\n"                                                  // 2
                          "When was he born? {#1822:5}\n"                       // 3
                          "\n"                                                  // 4
                          "Just some words between the questions.\n"            // 5
                          "\n"                                                  // 6
                          "Which two? {~%50%Grant ~%50%his wife ~his father}\n" // 7
                          "\n"                                                  // 8
                          "Which? {=one =two ~three}\n"                         // 9
                          "\n"                                                  // 10
                          "Which? {~one ~two}\n"                                // 11
                          "\n"                                                  // 12
                          "Unclosed {=one ~two\n"                               // 13
                          "\n"                                                  // 14
                          "Who? {=%50%half}\n"                                  // 15
                          "\n"                                                  // 16
                          "{=alone ~without text}\n"                            // 17
                          "\n"                                                  // 18
                          "::Unclosed name What? {=a ~b}\n"                     // 19
                          "\n"                                                  // 20
                          "Two sets {=a ~b} and {=c ~d}\n"                      // 21
                          "\n"                                                  // 22
                          "Bad weight {=a ~%x%b}\n"                             // 23
                          "\n"                                                  // 24
                          "Ends the test? {=EOT ~b}\n"                          // 25
                          "\n"                                                  // 26
                          "Match {=a -> 1 =b}\n"                                // 27
                          "\n"                                                  // 28
                          "Stray {text =a ~b}\n"                                // 29
                          "\n"                                                  // 30
                          "Kept? {=yes ~no}\n")                                 // 31
            << QStringList{"31: Kept? = yes [no]"}
            << QStringList{"1: an essay question",
                           "3: a numerical question",
                           "5: a description, not a question",
                           "7: several right answers",
                           "9: several right answers",
                           "11: no right answer",
                           "13: an answer set { without its closing }",
                           "15: no answer with full credit",
                           "17: no question text",
                           "19: the question's name has no closing ::",
                           "21: more than one answer set in braces",
                           "23: an answer weight that is not %n%",
                           "25: a text that is only 'EOT', which ends a test",
                           "27: a matching answer without ->",
                           "29: text before the first answer's ~ or ="};
    }
    void readsQuestions()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        // The name is the same for all rows, so differences come from the source alone. A question
        // left out is no error of the file, which is why error must be empty even in the row where
        // almost everything is refused.
        const auto test = importQuestions(source, QStringLiteral("bank.gift"));
        QCOMPARE(test.error, QString());
        // Checked before the questions, so that a source taken by another reader fails here with a
        // clear cause.
        QCOMPARE(test.format, QStringLiteral("GIFT"));
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // The test's title comes from the first category; question names are not titles.
    void titleFromTheFirstCategory_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");

        // The last part of the path is the title. The second category, "Other", neither changes it
        // nor starts another test: both questions come back together.
        QTest::newRow("category path")
            << QByteArray("$CATEGORY: $course$/top/Capitals of Europe\n\n"
                          "::Q1::France? {=Paris ~Rome}\n\n"
                          "$CATEGORY: $course$/top/Other\n\n"
                          "Italy? {=Rome ~Paris}\n")
            << QStringLiteral("Capitals of Europe")
            << QStringList{"3: France? = Paris [Rome]", "7: Italy? = Rome [Paris]"};
        // A single slash separates parts, a double one stands for a slash in the name:
        // "top/Either//or" gives "Either/or". The question may follow on the very next line.
        QTest::newRow("a slash inside a name is doubled")
            << QByteArray("$CATEGORY: top/Either//or\nA? {T}\n") << QStringLiteral("Either/or")
            << QStringList{"2: A? = True [False] closed"};
        QTest::newRow("only the top category: no title")
            << QByteArray("$CATEGORY: $course$/top\n\nA? {T}\n") << QString()
            << QStringList{"3: A? = True [False] closed"};
        // Question A comes before any category and does not prevent a title. "next" is the first
        // category that a kept question follows; "third" and "four" come too late. Each category
        // line also closes the block above it without a blank line.
        QTest::newRow("category lines end blocks; the title from the one before a question")
            << QByteArray("::A:: First? {=a ~b ~c}\n"
                          "$CATEGORY: next\n"
                          "::B:: Second? {=d ~e ~f}\n"
                          "$CATEGORY: third\n"
                          "::C:: Third? {=g ~h ~i}\n"
                          "\n"
                          "$CATEGORY: four\n"
                          "::D:: Fourth? {=j ~k ~l}\n")
            << QStringLiteral("next")
            << QStringList{"1: First? = a [b; c]", "3: Second? = d [e; f]", "5: Third? = g [h; i]",
                           "8: Fourth? = j [k; l]"};
        // The essay question is left out, so "essays" is passed over and the title waits for the
        // first category with a kept question.
        QTest::newRow("the category of a question left out names nothing")
            << QByteArray("$CATEGORY: essays\n::E:: Write. {}\n$CATEGORY: kept\n::K:: K? {T}\n")
            << QStringLiteral("kept") << QStringList{"4: K? = True [False] closed"};
        QTest::newRow("question names only: no title")
            << QByteArray("::First name::A? {T}\n") << QString()
            << QStringList{"1: A? = True [False] closed"};
    }
    // Only title and questions are compared. The left-out list is not, and the row with the essay
    // question does have an entry there.
    void titleFromTheFirstCategory()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);

        const auto test = importQuestions(source, QStringLiteral("bank.gift"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
    }
};

// Makes a main() without a graphical application object. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(GiftTest)
#include "tst_gift.moc"
