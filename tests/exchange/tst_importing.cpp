/*
 * Follows an import from raw bytes to a test on disk. Rows of bytes and file names go through
 * importQuestions to check the choice of reader, the refusals and the decoding; testText and
 * categoryTitle are called directly for their text rules. Further tests push just past the limits,
 * read a real file from a temporary folder, turn imported questions into test content, and write a
 * test inside a ProgramFixture. Apart from that fixture and the temporary folder the tests share
 * no state, so each can run alone.
 */
#include "ImportedText.h"
#include "exchange/ImportSupport.h"
#include "exchange/ImportedContent.h"
#include "exchange/ImportedTest.h"
#include "support/ProgramFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvin::exchange;
using Outcome = quorvin::exchange::ImportWrite::Outcome;
// Makes the type known to Qt's meta-type system, through which test data columns store their
// values. The macro specialises a template of the global namespace, so it must stand outside any
// namespace, function or class.
Q_DECLARE_METATYPE(Outcome)
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

// What all the readers share: which reader a file goes to, how its bytes are decoded, the
// rule that makes text a test can hold, and the limits that bound a hostile file.
class ImportingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The content decides first; the file name's ending only where the content does not.
    void picksTheReader_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("format");

        // Four minimal sources, reused under endings that do not fit them, to show that the
        // content outweighs the name.
        const QByteArray gift("What? {=a ~b}\n");
        const QByteArray aiken("What?\nA. a\nB. b\nANSWER: A\n");
        const QByteArray moodle("<?xml version=\"1.0\"?>\n<quiz></quiz>\n");
        const QByteArray kvtml("<kvtml version=\"2.0\"><entries/></kvtml>");
        QTest::newRow("GIFT in a .txt file") << gift << "bank.txt"
                                             << "GIFT";
        QTest::newRow("GIFT in a .csv file") << gift << "bank.csv"
                                             << "GIFT";
        QTest::newRow("Aiken in a .txt file") << aiken << "bank.txt"
                                              << "Aiken";
        QTest::newRow("Aiken in a .gift file") << aiken << "bank.gift"
                                               << "Aiken";
        // The quiz holds no question, yet this is no error: the format is reported and the list is
        // simply empty.
        QTest::newRow("Moodle XML in a .txt file") << moodle << "bank.txt"
                                                   << "Moodle XML";
        QTest::newRow("kvtml in a .xml file") << kvtml << "bank.xml"
                                              << "kvtml";
        // The second line contains {=a}, which alone would look like GIFT. The #separator header
        // has to be noticed first.
        QTest::newRow("Anki header in a .txt file")
            << QByteArray("#separator:Semicolon\nWhat? {=a};b\n") << "cards.txt"
            << "Delimited text";
        // One line of words without braces shows no format by itself, so here the .gift ending
        // decides.
        QTest::newRow("only descriptions in a .gift file")
            << QByteArray("Some words.\n") << "bank.gift"
            << "GIFT";
        QTest::newRow("tab-separated rows in a .txt file")
            << QByteArray("a\tb\nc\td\n") << "cards.txt"
            << "Delimited text";
        // With neither a known ending nor a header, the regular columns are enough. The prose row
        // among the refusals is the counterpart: no ending and no columns.
        QTest::newRow("comma-separated rows with no ending") << QByteArray("a,b\nc,d\n") << "cards"
                                                             << "Delimited text";
        // A leading < does not make a file XML. Without this distinction a card that starts with
        // formatting would be refused as XML of another kind.
        QTest::newRow("a tag at the start of a text file")
            << QByteArray("<b>France</b>\tParis\n") << "cards.txt"
            << "Delimited text";
        // The double braces and the :: resemble GIFT's answer set and question name, but the
        // tab-separated row must win.
        QTest::newRow("a flash card's cloze is no GIFT")
            << QByteArray("{{c1::Paris}} is a capital\tgeo\n") << "cards.txt"
            << "Delimited text";
        // The length is given because the text is full of zero bytes, at which a QByteArray made
        // from a plain C string would end: 2 bytes for the mark and 8 characters of 2 bytes make
        // 18. With its mark the text must not be taken for binary.
        QTest::newRow("UTF-16 with its byte-order mark")
            << QByteArray("\xFF\xFEW\0h\0o\0?\0{\0=\0a\0}\0", 18) << "bank.txt"
            << "GIFT";
    }
    void picksTheReader()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, fileName);
        QFETCH(QString, format);

        const ImportedTest test = importQuestions(source, fileName);
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, format);
    }

    // A refusal concerns the whole file and is told by one message, compared in full here. A
    // change of wording in the import therefore has to be made in these rows too.
    void refusesFilesItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << QByteArray() << "bank.gift"
                               << "The file is empty.";
        QTest::newRow("only blanks and line ends") << QByteArray(" \r\n\t\n") << "bank.txt"
                                                   << "The file is empty.";
        // Again the length keeps the zero bytes in the source; without it only the first four
        // bytes would be tested.
        QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0\x08\0", 8) << "bank.txt"
                                << "The file is not a text file.";
        QTest::newRow("XML of another kind")
            << QByteArray("<html><body>Hi</body></html>") << "page.xml"
            << "The file is XML of another kind (<html>), neither Moodle XML nor kvtml.";
        // The XML declaration is enough to treat a .txt file as XML. The message then names the
        // first element found.
        QTest::newRow("an XML declaration and no known element")
            << QByteArray("<?xml version=\"1.0\"?><root/>") << "data.txt"
            << "The file is XML of another kind (<root>), neither Moodle XML nor kvtml.";
        // No element can be read, so there is no name to report and the message differs from that
        // of the two rows above.
        QTest::newRow("broken before its first element")
            << QByteArray("<?xml version=\"1.0\"?><<") << "quiz.xml"
            << "The file is broken XML.";
        QTest::newRow("a .xml name on text")
            << QByteArray("Just words\n") << "quiz.xml"
            << "The file is not XML, so it is neither Moodle XML nor kvtml.";
        QTest::newRow("prose with no ending")
            << QByteArray("Dear teacher\nthank you\n") << "letter"
            << "The file is of a kind that cannot be imported: not GIFT, Aiken, Moodle XML, "
               "kvtml or delimited text.";
        // The ANSWER: line gives Aiken away although "1. Paris" is not one of its choices. The
        // user gets the rule for writing choices and not the general message of the row before.
        QTest::newRow("Aiken's ANSWER lines, its choices written otherwise")
            << QByteArray("Capital of France?\n1. Paris\n2. Rome\nANSWER: 1\n") << "bank.txt"
            << "The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on "
               "a line of its own that begins with a capital letter, a full stop or a closing "
               "bracket and a blank (\"A. Paris\" or \"B) Rome\"), after the question and before "
               "its line \"ANSWER: A\".";
        // The ending and the commas would suit delimited text, so the "BOT" row must be recognised
        // before the file is read as cards.
        QTest::newRow("a test already")
            << QByteArray("\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n")
            << "Capitals.csv"
            << "The file is a test already; it needs no import.";
        // One byte over the limit is the smallest size that must be refused. The row follows the
        // constant, but the "16 MB" in the message is written out and has to be changed along with
        // it.
        QTest::newRow("larger than the limit")
            << QByteArray(ImportLimits::MaxFileBytes + 1, 'a') << "big.csv"
            << "The file is larger than 16 MB.";
    }
    void refusesFilesItCannotRead()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, fileName);
        QFETCH(QString, error);

        const ImportedTest test = importQuestions(source, fileName);
        QCOMPARE(test.error, error);
        // Nothing may come along with an error, neither questions read before the fault nor a list
        // of left-out ones.
        QVERIFY(test.questions.isEmpty());
        QVERIFY(test.leftOut.isEmpty());
    }

    // Bytes that are not UTF-8 are Windows-1252; UTF-8 keeps every character.
    void decodesTheText_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("questions");

        // The byte E9 followed by a question mark is not valid UTF-8, which brings in the
        // fallback. The bytes 93 and 94 become curly quotes, and these stay as they are: only the
        // straight double quote is replaced by a single one.
        QTest::newRow("Windows-1252")
            << QByteArray("Caf\xe9?\t\x93Oui\x94\n")
            << QStringList{QString::fromUtf8("1: Caf\xc3\xa9? = \xe2\x80\x9cOui\xe2\x80\x9d")};
        // The byte-order mark must not end up in the first question. The answer is a character
        // outside the 16-bit range, which QString holds as two units, so it would show any cutting
        // between them.
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF\xe6\x97\xa5\xe6\x9c\xac?\t\xf0\x9f\x98\x80\n")
            << QStringList{QString::fromUtf8("1: \xe6\x97\xa5\xe6\x9c\xac? = \xf0\x9f\x98\x80")};
    }
    void decodesTheText()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, questions);
        QCOMPARE(questionLines(importQuestions(source, QStringLiteral("cards.tsv"))), questions);
    }

    void makesTestText_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("text");

        // CR LF gives one blank, not two, the vertical tab counts as a blank as well, and nothing
        // is left at either end.
        QTest::newRow("line breaks, tabs and runs of blanks")
            << "  one\r\ntwo\n\tthree   four\x0b " << false << "one two three four";
        QTest::newRow("double quotes") << "say \"yes\"" << false << "say 'yes'";
        QTest::newRow("plain keeps markup") << "<b>a</b> &amp;" << false << "<b>a</b> &amp;";
        // The line break and the border between paragraph and block each leave one blank;
        // otherwise the words would run together as "onetwothree".
        QTest::newRow("tags and line break tags")
            << "<p>one<br/>two</p><div class=\"x\">three</div>" << true << "one two three";
        // References are decoded before the general rules have their effect: &quot; ends as a
        // single quote and &nbsp; as an ordinary blank, just as if the characters had been typed.
        QTest::newRow("named, decimal and hex references")
            << "&lt;&gt;&amp;&quot;&eacute;&#233;&#xE9;&euro;&nbsp;&pi;" << true
            << QString::fromUtf8("<>&'\xc3\xa9\xc3\xa9\xc3\xa9\xe2\x82\xac \xcf\x80");
        // A reference counts only with a known name or a valid number and its closing semicolon,
        // so "&amp" without one stays as written.
        QTest::newRow("unknown and unfinished references stay")
            << "&bogus; & &amp &#xZZ;" << true << "&bogus; & &amp &#xZZ;";
        // Zero and 110000 hex, one past the last Unicode code point, both give the replacement
        // character. The expected literal is split because "b" and "c" would be read as further
        // digits of the hexadecimal escape before them.
        QTest::newRow("a reference to no character") << "a&#0;b&#x110000;c" << true
                                                     << QString::fromUtf8("a\xef\xbf\xbd"
                                                                          "b\xef\xbf\xbd"
                                                                          "c");
        // A blank or a digit after the < means it is a sign of comparison, so the rest of the text
        // must not be swallowed as a tag.
        QTest::newRow("a < that begins no tag") << "2 < 3 and 4 <5" << true << "2 < 3 and 4 <5";
        // Here the content goes with the tags, even the "x<y" inside the script, and no blank
        // takes its place.
        QTest::newRow("comments, scripts and styles")
            << "a<!-- hidden -->b<script>x<y</script>c<style>p{}</style>d" << true << "abcd";
        QTest::newRow("a tag without its end") << "a <b" << true << "a <b";
    }
    void makesTestText()
    {
        QFETCH(QString, raw);
        QFETCH(bool, html);
        QFETCH(QString, text);
        QCOMPARE(testText(raw, html ? Markup::Html : Markup::Plain), text);
    }

    // A file with more questions than the limit: the first ones are kept and the place where
    // reading stopped is listed.
    void stopsAtTheQuestionLimit()
    {
        QByteArray source;
        for (qsizetype i = 0; i < ImportLimits::MaxQuestions + 3; ++i)
            source += "Q" + QByteArray::number(i) + "\tA\n";
        const ImportedTest test = importQuestions(source, QStringLiteral("many.tsv"));
        QCOMPARE(test.questions.size(), ImportLimits::MaxQuestions);
        QCOMPARE(test.questions.last().question.fluid,
                 QStringLiteral("Q%1").arg(ImportLimits::MaxQuestions - 1));
        // One entry stands for all three rows beyond the limit; they are not listed singly.
        QCOMPARE(leftOutLines(test),
                 QStringList{QStringLiteral("%1: reading stopped here: at most %2 questions are "
                                            "imported")
                                 .arg(ImportLimits::MaxQuestions + 1)
                                 .arg(ImportLimits::MaxQuestions)});
    }

    // A question's wrong answers beyond the limit are not kept; long texts are left out.
    void boundsOneQuestion()
    {
        // In this format the first column is the question, the second the answer, and the rest are
        // wrong answers. The first row has 20 too many of them; the second has a question text one
        // character too long.
        QByteArray row = "Q\tA";
        for (qsizetype i = 0; i < ImportLimits::MaxWrongAnswers + 20; ++i)
            row += "\tW" + QByteArray::number(i);
        row += "\n" + QByteArray(ImportLimits::MaxTextLength + 1, 'x') + "\tA\n";
        const ImportedTest test = importQuestions(row, QStringLiteral("wide.tsv"));
        QCOMPARE(test.questions.size(), 1);
        QCOMPARE(test.questions.first().question.wrongAnswers.size(),
                 ImportLimits::MaxWrongAnswers);
        // The first wrong answers are kept, W0 up to the limit less one, so the surplus is cut
        // from the end.
        QCOMPARE(test.questions.first().question.wrongAnswers.last(),
                 QStringLiteral("W%1").arg(ImportLimits::MaxWrongAnswers - 1));
        // The two limits act differently: surplus wrong answers vanish without an entry and the
        // question stays, while a text that is too long takes its whole question out and is listed
        // under its line.
        QCOMPARE(leftOutLines(test),
                 QStringList{QStringLiteral("2: a text longer than %1 characters")
                                 .arg(ImportLimits::MaxTextLength)});
    }

    void readsFromAFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("bank.gift"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Some words.\n");
        // Closing writes out what QFile still buffers. The import opens the file anew by its path
        // and might otherwise find it empty.
        file.close();

        const ImportedTest test = importQuestionsFromFile(path);
        QCOMPARE(test.format, QStringLiteral("GIFT"));
        // This source shows no format by itself, so the result also proves that the import from a
        // file passes the name with its ending on.
        QCOMPARE(leftOutLines(test), QStringList{"1: a description, not a question"});

        // Nothing was created under this name. Only the beginning of the message is compared, as
        // more text may follow it.
        const ImportedTest missing = importQuestionsFromFile(dir.filePath(QStringLiteral("no")));
        QVERIFY(missing.error.startsWith(u"The file cannot be read"));
    }

    void namesTheCategory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("course path") << "$course$/top/Europe/Capitals"
                                     << "Capitals";
        QTest::newRow("trailing slash") << "$course$/top/Capitals/"
                                        << "Capitals";
        // The doubled slash is no separator but a slash within the name, so the last part is "A/B"
        // and not "B".
        QTest::newRow("doubled slash") << "top/A//B"
                                       << "A/B";
        // "top" and a context such as "$system$" are only the frame of a path, not names a teacher
        // gave, so the title stays empty. A plain word without any path is taken whole.
        QTest::newRow("top only") << "$course$/top"
                                  << "";
        QTest::newRow("context only") << "$system$"
                                      << "";
        QTest::newRow("plain name") << "Verbs"
                                    << "Verbs";
    }
    void namesTheCategory()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(categoryTitle(path), title);
    }
    // The imported questions become the test's questions one for one, in file order, with
    // both parts, the answer, the given wrong answers and closed choices; the name is the one
    // given, never the file's title.
    void makesATestOfTheImportedQuestions()
    {
        ImportedTest imported;
        imported.title = QStringLiteral("The file's title");
        // The values are in the order of the members: lead-in, varying part, answer, wrong
        // answers, closed choices. The three questions differ in which of them are filled, so that
        // a part lost or swapped on the way would show.
        const quorvin::testfiles::TestQuestion plain{
            {}, QStringLiteral("Largest bird?"), QStringLiteral("ostrich"), {}, false};
        const quorvin::testfiles::TestQuestion pair{
            QStringLiteral("Match the capitals. "),
            QStringLiteral("Italy"),
            QStringLiteral("Rome"),
            {QStringLiteral("Lima"), QStringLiteral("Oslo")},
            false};
        const quorvin::testfiles::TestQuestion trueFalse{{},
                                                         QStringLiteral("Owls hoot."),
                                                         QStringLiteral("True"),
                                                         {QStringLiteral("False")},
                                                         true};
        // The number beside each question is its line in the source. It serves the import only and
        // has no place in the test's questions compared below.
        imported.questions = {{plain, 2}, {pair, 5}, {trueFalse, 9}};

        const quorvin::testfiles::TestContent test =
            testContentOf(imported, QStringLiteral("Birds"));
        QCOMPARE(test.name, QStringLiteral("Birds"));
        QCOMPARE(test.questions, (QList{plain, pair, trueFalse}));
        // An import brings no exam settings, so the test must have the default ones, and no other
        // lines either.
        QCOMPARE(test.exam, quorvin::testfiles::ExamSettings());
        QVERIFY(test.otherLines.isEmpty());
    }

    // The one step that writes an import, as the window (asking before it replaces a test)
    // and the command line (taking a free name) use it: no test is overwritten unasked.
    void writesTheImportedTest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("there");        // a test of that file name is there already
        QTest::addColumn<QString>("askedSays"); // "" when not asked: a free name is taken
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("replaced");

        // "yes" is ready as the answer but must not be asked for, since no file is in the way. The
        // blanks leave the file name only; the test inside keeps its name as typed.
        QTest::newRow("new, blanks kept inside")
            << "Birds of Europe" << false << "yes" << Outcome::Written << "BirdsofEurope.csv"
            << false;
        // Without a function to ask, an existing file is never replaced: "-2" is added before the
        // ending.
        QTest::newRow("there, a free name taken")
            << "Birds of Europe" << true << "" << Outcome::Written << "BirdsofEurope-2.csv"
            << false;
        QTest::newRow("there, asked and kept")
            << "Birds of Europe" << true << "no" << Outcome::Kept << "BirdsofEurope.csv" << false;
        QTest::newRow("there, asked and replaced")
            << "Birds of Europe" << true << "yes" << Outcome::Written << "BirdsofEurope.csv"
            << true;
        // Both characters are removed from the name and nothing is left to call a file, so the
        // outcome is NoName and no path is expected.
        QTest::newRow("no name once cleaned")
            << "?*" << false << "yes" << Outcome::NoName << "" << false;
    }

    void writesTheImportedTest()
    {
        QFETCH(QString, typed);
        QFETCH(bool, there);
        QFETCH(QString, askedSays);
        QFETCH(Outcome, outcome);
        QFETCH(QString, fileName);
        QFETCH(bool, replaced);
        quorvin::testing::ProgramFixture fixture;
        // writeImportedTest is given no folder, so this is where the rows expect the program to
        // put a new test.
        const QString folder = QStringLiteral("c:\\Test\\Tests\\NewTest\\");
        // The old test's bytes are kept to be compared later. They show that a test which was not
        // to be replaced has not changed at all.
        const QByteArray before("\"BOT\",\"Old\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n");
        if (there)
            fixture.writeFile(folder + QStringLiteral("BirdsofEurope.csv"), before);

        const ImportedTest imported =
            importQuestions("What? {=a ~b}\n\nWhere? {=c ~d}\n", QStringLiteral("birds.gift"));
        QCOMPARE(imported.questions.size(), 2);
        QStringList asked;
        std::function<bool(const QString &)> mayReplace;
        // An empty std::function is the sign for taking a free name, so the lambda is set only
        // where a row has an answer. It notes each path it is asked about; the references it holds
        // stay valid because it is called only within this slot.
        if (!askedSays.isEmpty())
            mayReplace = [&](const QString &path) {
                asked << path;
                return askedSays == u"yes";
            };
        const ImportWrite written = writeImportedTest(imported, typed, mayReplace);
        QCOMPARE(written.outcome, outcome);
        // The row without a usable name ends here, as there is no file to look at.
        if (fileName.isEmpty())
            return;
        QCOMPARE(written.path, folder + fileName);
        // The question must come exactly once and name the final path, and only if a file is there
        // and someone can be asked. A row that has an answer but no file in the way expects an
        // empty list.
        QCOMPARE(asked, there && mayReplace ? QStringList{written.path} : QStringList{});
        const QByteArray bytes = fixture.readFile(written.path);
        // Kept still reports the path of the test that is there, and its bytes must be the old
        // ones.
        if (outcome == Outcome::Kept) {
            QCOMPARE(bytes, before);
            return;
        }
        // The first row of the file carries the name as typed, with its blanks, although the file
        // name has none.
        QVERIFY2(bytes.startsWith("\"BOT\",\"Birds of Europe\","), bytes.constData());
        QVERIFY2(bytes.contains("\"What?\",\"a\""), bytes.constData());
        // When a free name was taken there are two files, and the old one must be untouched beside
        // the new.
        if (there && !replaced)
            QCOMPARE(fixture.readFile(folder + QStringLiteral("BirdsofEurope.csv")), before);
    }
};

// Runs the slots with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(ImportingTest)
#include "tst_importing.moc"
