/*
 * Feeds question texts in the Aiken layout to importQuestions and compares what comes back with
 * plain lines of text. A table of named rows holds each source with the questions and the left-out
 * entries expected from it, and one test body runs once per row. The helpers questionLines and
 * leftOutLines flatten the result, so an expectation reads "line: question = answer [wrong;
 * wrong]" or "line: reason". The line number is the one where the question starts in the source,
 * counted from 1 with blank lines included.
 */
#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTest>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

// Qt Test pairs a slot with the slot of the same name ending in _data, so the two must be renamed
// together.
class AikenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsQuestions_data()
    {
        // Columns must exist before the first newRow, and each row streams its values in this
        // order and with exactly these types.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // The second question is numbered 8 because the first takes six lines and the blank line
        // counts as the seventh.
        QTest::newRow("letters with a period or a bracket")
            << QByteArray("What is the right answer?\n"
                          "A. This one?\n"
                          "B. Maybe this?\n"
                          "C. Possibly this?\n"
                          "D. Surely this!\n"
                          "ANSWER: D\n"
                          "\n"
                          "Which program imports the most formats?\n"
                          "A) Moodle\n"
                          "B) Another\n"
                          "C) A third\n"
                          "ANSWER: A\n")
            << QStringList{"1: What is the right answer? = Surely this! "
                           "[This one?; Maybe this?; Possibly this?]",
                           "8: Which program imports the most formats? = Moodle "
                           "[Another; A third]"}
            << QStringList{};
        // Both question lines join with one blank, and the entry keeps the number of the first.
        // The small b picks choice B, and double quotes are expected as single ones.
        QTest::newRow("question over two lines, CR LF, small answer letter, quotes")
            << QByteArray("Which word is\r\n\"quoted\"?\r\nA. one\r\nB. \"two\"\r\nANSWER: b\r\n")
            << QStringList{"1: Which word is 'quoted'? = 'two' [one]"} << QStringList{};
        QTest::newRow("no blank line between questions")
            << QByteArray("One?\nA. a\nB. b\nANSWER: A\nTwo?\nA. c\nB. d\nANSWER: B\n")
            << QStringList{"1: One? = a [b]", "5: Two? = d [c]"} << QStringList{};

        QTest::newRow("a question without its ANSWER line costs only itself")
            << QByteArray("One?\nA. a\nB. b\n"            // 1-3, no ANSWER line
                          "Two?\nA. c\nB. d\nANSWER: B\n" // 4-7
                          "\n"
                          "Three?\nA. e\nB. f\n" // 9-11, no ANSWER line
                          "\n"
                          "Four?\nA. g\nB. h\nANSWER: A\n") // 13-16
            << QStringList{"4: Two? = d [c]", "13: Four? = g [h]"}
            << QStringList{"1: no ANSWER line", "9: no ANSWER line"};
        // The letter A does name a choice here, so the reason is the count of choices and not the
        // letter.
        QTest::newRow("a question with one choice is left out")
            << QByteArray("Alone?\nA. only\nANSWER: A\n\nPair?\nA. x\nB. y\nANSWER: B\n")
            << QStringList{"5: Pair? = y [x]"} << QStringList{"1: fewer than two choices"};

        QTest::newRow("every kind that is left out, with its line")
            << QByteArray("A heading without choices\n" // 1
                          "\n"                          // 2
                          "Several?\n"                  // 3
                          "A. a\n"                      // 4
                          "B. b\n"                      // 5
                          "ANSWER: A, B\n"              // 6
                          "\n"                          // 7
                          "No such letter?\n"           // 8
                          "A. a\n"                      // 9
                          "B. b\n"                      // 10
                          "ANSWER: E\n"                 // 11
                          "\n"                          // 12
                          "Stray line?\n"               // 13
                          "A. a\n"                      // 14
                          "this is no choice\n"         // 15
                          "B. b\n"                      // 16
                          "ANSWER: A\n"                 // 17
                          "\n"                          // 18
                          "Twice the letter?\n"         // 19
                          "A. a\n"                      // 20
                          "A. b\n"                      // 21
                          "ANSWER: A\n"                 // 22
                          "\n"                          // 23
                          "A. a choice alone\n"         // 24
                          "\n"                          // 25
                          "Kept?\n"                     // 26
                          "A. yes\n"                    // 27
                          "B. no\n"                     // 28
                          "ANSWER: A\n"                 // 29
                          "\n"                          // 30
                          "Unfinished?\n"               // 31
                          "A. a\n")                     // 32
            << QStringList{"26: Kept? = yes [no]"}
            << QStringList{"1: no choices",
                           "3: several right answers",
                           "8: the ANSWER line names no choice",
                           "13: no ANSWER line",
                           "15: the ANSWER line names no choice",
                           "19: two choices with the letter A",
                           "24: a choice or ANSWER line without its question",
                           "31: no ANSWER line"};
    }
    void readsQuestions()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        // The name ends in .txt, which delimited text may have too, so the format has to be
        // recognised from the content.
        const auto test = importQuestions(source, QStringLiteral("questions.txt"));
        // Left-out questions are no error: this stays empty even for the row with eight of them.
        // It comes first because a failed QCOMPARE leaves the function.
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Aiken"));
        QCOMPARE(test.title, QString());
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }
};

// The test needs no display, as this main creates a QCoreApplication. The moc include below is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(AikenTest)
#include "tst_aiken.moc"
