/*
 * Checks that a test file can be read into a TestFileContent and written back without losing
 * anything. A read gives an outcome, the test itself, the lines that were left out with their
 * reasons, and, when asked for, the original bytes split at the end record. The writer takes a
 * test alone and makes the whole file, or takes the original as well and keeps as many of its
 * bytes as the changes allow. Many slots therefore go round in a circle: read bytes, change
 * something, save, compare the bytes and read them again. Small devices and file systems defined
 * here cut reads into pieces, measure writes or make them fail.
 */
#include "platform/FileText.h"
#include "reliability/FaultyFileSystem.h"
#include "support/ProgramFixture.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "testfiles/TestFileWriting.h"

#include <QBuffer>
#include <QTest>

using quorvin::testfiles::ExamSettings;
using quorvin::testfiles::LeftOutLine;
using quorvin::testfiles::TestContent;
using quorvin::testfiles::TestFileContent;
using quorvin::testfiles::TestQuestion;
namespace tf = quorvin::testfiles;

using WrongLists = QList<QStringList>; // per question, its given wrong answers
using Lines = QList<qsizetype>;        // line numbers of what was left out

// These let the types travel through test columns and QFETCH. The macro specialises a Qt template,
// so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(TestFileContent::Outcome)
Q_DECLARE_METATYPE(ExamSettings)
Q_DECLARE_METATYPE(TestContent)
Q_DECLARE_METATYPE(tf::LineBreaks)

namespace {

// The real file system, keeping the size of every piece written, to show a test arrives in
// pieces.
class PieceCountingFiles : public quorvin::platform::FileSystem
{
public:
    // The real file is made first and wrapped after that. A null result is passed on as null, so a
    // file that could not be created still looks that way to the writer.
    std::unique_ptr<quorvin::platform::OutputFile> createNew(const QString &drivePath) override
    {
        auto real = quorvin::platform::FileSystem::createNew(drivePath);
        return real ? std::make_unique<Counting>(std::move(real), pieces) : nullptr;
    }
    // Sizes in the order written, for all files created through this object together. Each
    // Counting holds a reference to this list, so this object must outlive the files it hands out.
    QList<qsizetype> pieces;

private:
    class Counting : public quorvin::platform::OutputFile
    {
    public:
        Counting(std::unique_ptr<quorvin::platform::OutputFile> real, QList<qsizetype> &pieces)
            : m_real(std::move(real)), m_pieces(pieces)
        {}
        bool write(const QByteArray &bytes) override
        {
            // The size is noted before the real write, so a write that fails is counted as well.
            m_pieces << bytes.size();
            return m_real->write(bytes);
        }
        bool commit() override { return m_real->commit(); }
        QString errorString() const override { return m_real->errorString(); }

    private:
        std::unique_ptr<quorvin::platform::OutputFile> m_real;
        QList<qsizetype> &m_pieces;
    };
};

} // namespace

// A file that hands out at most `step` bytes per read, so lines, fields and line ends fall
// across reads.
class InPieces : public QBuffer
{
public:
    // The step must be above 0 for a device that is really read, since with 0 it would never hand
    // out a byte.
    InPieces(const QByteArray &bytes, qint64 step) : m_step(step)
    {
        // The data has to be set before opening, because QBuffer ignores setData while it is open.
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        return QBuffer::readData(data, std::min(maxSize, m_step));
    }

private:
    qint64 m_step;
};

// The helpers are static and the class keeps no fields, so the slots do not depend on each other's
// order. Slots that touch files make a ProgramFixture of their own.
class TestContentTest : public QObject
{
    Q_OBJECT

private:
    // A three-question test as the writers make it (lines 1 to 5), then the given lines.
    static QByteArray smallTest(const QByteArray &after)
    {
        return "\"BOT\",\"Times\",\"Question\",\"Answer\"\r\n"
               "\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n"
               "\"2\",\"Multiply : \",\"4 x 5\",\"20\"\r\n"
               "\"3\",\"Multiply : \",\"4 x 6\",\"24\"\r\n"
               "\"EOT\",,,\r\n" +
               after;
    }

    // An eight-question test (lines 1 to 10), its texts in Windows-1252 or UTF-8 as the writers
    // put them, then the given lines.
    static QByteArray eightQuestions(const QByteArray &after, bool utf8 = false)
    {
        // The letter is one byte in Windows-1252 and two in UTF-8. The single byte E9 followed by
        // a quote or a blank is not valid UTF-8, so the two forms cannot be mistaken for each
        // other.
        const QByteArray e = utf8 ? QByteArray("\xC3\xA9") : QByteArray("\xE9");
        QByteArray bytes = "\"BOT\",\"Caf" + e + "\",\"Question\",\"Answer\"\r\n";
        for (int i = 1; i <= 8; ++i)
            bytes += "\"" + QByteArray::number(i) + "\",\"Say " + e + " : \",\"" +
                     QByteArray::number(i) + "\",\"" + QByteArray::number(i * 10) + "\"\r\n";
        return bytes + "\"EOT\",,,\r\n" + after;
    }

    // The bytes are taken by value because QBuffer works on a changeable array that must live as
    // long as the reading. keepOriginal asks for content.original, which the saves over an
    // existing file need.
    static TestFileContent read(QByteArray bytes, bool keepOriginal = true)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return tf::readTestContent(buffer, keepOriginal);
    }

    // A question without wrong answers adds an empty list, so the position in the result is the
    // question's index.
    static WrongLists wrongOf(const TestContent &test)
    {
        WrongLists lists;
        for (const TestQuestion &question : test.questions)
            lists << question.wrongAnswers;
        return lists;
    }

    // Order and repeats are kept, so a line reported twice for one fault would make a comparison
    // fail.
    static Lines linesOf(const QList<LeftOutLine> &leftOut)
    {
        Lines lines;
        for (const LeftOutLine &item : leftOut)
            lines << item.line;
        return lines;
    }

private Q_SLOTS:
    // Good and bad wrong-answer lines after a three-question test whose answers are 16, 20, 24.
    void readsWrongAnswerLines_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<WrongLists>("wrong");
        QTest::addColumn<Lines>("leftOut");

        // The expected value is three empty lists, one per question, and not an empty outer list.
        QTest::newRow("none") << QByteArray() << WrongLists{{}, {}, {}} << Lines{};
        QTest::newRow("one line") << QByteArray("\"WRONG\",\"2\",\"19\",\"21\"\r\n")
                                  << WrongLists{{}, {"19", "21"}, {}} << Lines{};
        QTest::newRow("more than three, kept in file order")
            << QByteArray("\"WRONG\",\"1\",\"9\",\"8\",\"7\",\"6\",\"5\"\r\n")
            << WrongLists{{"9", "8", "7", "6", "5"}, {}, {}} << Lines{};
        // " 24 " is accepted although the answer is "24": texts are compared with their blanks, so
        // this one counts as different.
        QTest::newRow("a comma and blanks inside quotes")
            << QByteArray("\"WRONG\",\"3\",\"2,4\",\" 24 \"\r\n")
            << WrongLists{{}, {}, {"2,4", " 24 "}} << Lines{};
        QTest::newRow("unquoted fields, LF line end")
            << QByteArray("WRONG,1,15\n") << WrongLists{{"15"}, {}, {}} << Lines{};
        QTest::newRow("two lines for one question add up")
            << QByteArray("\"WRONG\",\"1\",\"15\"\r\n\"WRONG\",\"1\",\"17\"\r\n")
            << WrongLists{{"15", "17"}, {}, {}} << Lines{};
        QTest::newRow("blank lines are passed over")
            << QByteArray("\r\n\r\n\"WRONG\",\"3\",\"23\"\r\n") << WrongLists{{}, {}, {"23"}}
            << Lines{};
        // Questions are numbered from 1, so for three questions both 0 and 4 are outside. Each of
        // the four lines is reported by its own number, 6 to 9.
        QTest::newRow("no such question")
            << QByteArray("\"WRONG\",\"4\",\"1\"\r\n\"WRONG\",\"0\",\"1\"\r\n"
                          "\"WRONG\",\"two\",\"1\"\r\n\"WRONG\",\"-1\",\"1\"\r\n")
            << WrongLists{{}, {}, {}} << Lines{6, 7, 8, 9};
        // Only the empty field is dropped. "21" from the same line is kept, and the line is still
        // reported, so a line can be both used and listed as left out.
        QTest::newRow("an empty wrong answer") << QByteArray("\"WRONG\",\"2\",\"\",\"21\"\r\n")
                                               << WrongLists{{}, {"21"}, {}} << Lines{6};
        QTest::newRow("the question's own answer")
            << QByteArray("\"WRONG\",\"2\",\"20\",\"21\"\r\n") << WrongLists{{}, {"21"}, {}}
            << Lines{6};
        QTest::newRow("a repeat on one line and across lines")
            << QByteArray("\"WRONG\",\"3\",\"23\",\"23\"\r\n\"WRONG\",\"3\",\"23\",\"25\"\r\n")
            << WrongLists{{}, {}, {"23", "25"}} << Lines{6, 7};
        QTest::newRow("letter case makes a different text")
            << QByteArray("\"WRONG\",\"1\",\"x\",\"X\"\r\n") << WrongLists{{"x", "X"}, {}, {}}
            << Lines{};
        QTest::newRow("no wrong answer on the line")
            << QByteArray("\"WRONG\",\"1\"\r\n") << WrongLists{{}, {}, {}} << Lines{6};
        // The tag is matched by letter case, so "wrong" is a line of another kind. Such lines are
        // not errors and do not appear among those left out.
        QTest::newRow("lines of other kinds are no wrong-answer lines")
            << QByteArray("\"wrong\",\"1\",\"15\"\r\nnotes for the teacher\r\n"
                          "\"WRONG\",\"1\",\"15\"\r\n")
            << WrongLists{{"15"}, {}, {}} << Lines{};
        // The quote runs to the end of the file. The line is dropped whole instead of giving the
        // question an answer with a line break in it.
        QTest::newRow("a quote left open")
            << QByteArray("\"WRONG\",\"1\",\"15\r\n") << WrongLists{{}, {}, {}} << Lines{6};
    }

    void readsWrongAnswerLines()
    {
        QFETCH(QByteArray, after);
        QFETCH(WrongLists, wrong);
        QFETCH(Lines, leftOut);

        // Keeping the original bytes must not change what is read, so both ways have to give the
        // same content and the same left-out lines.
        for (const bool keepOriginal : {true, false}) {
            const TestFileContent content = read(smallTest(after), keepOriginal);
            QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
            QCOMPARE(content.test.name, QStringLiteral("Times"));
            QCOMPARE(content.test.questions.size(), 3);
            QCOMPARE(content.test.questions.at(1).answer, QStringLiteral("20"));
            QCOMPARE(wrongOf(content.test), wrong);
            QCOMPARE(linesOf(content.leftOut), leftOut);
            // A line that is left out has to say why, whatever the fault was.
            for (const LeftOutLine &item : content.leftOut)
                QVERIFY(!item.reason.isEmpty());
        }
    }

    // Every reader stops at the first record holding "EOT": whatever follows is no question,
    // and a line of another kind after it is kept as it stands, nothing left out.
    void theTestEndsWhereEveryReaderEndsIt()
    {
        const QByteArray bytes = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n"
                                 "\"1\",\"a\",\"b\",\"c\"\r\n"
                                 "\"2\",\"a\",\"EOT\",\"d\"\r\n"
                                 "\"3\",\"a\",\"e\",\"f\"\r\n"
                                 "\"WRONG\",\"1\",\"x\"\r\n";
        // The record numbered 2 ends the test because its third field is "EOT". The record after
        // it looks like a question but is kept as another line, and the wrong answer for question
        // 1 is still taken.
        const TestFileContent content = read(bytes);
        QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
        QCOMPARE(content.test.questions.size(), 1);
        QCOMPARE(wrongOf(content.test), WrongLists{{"x"}});
        QCOMPARE(linesOf(content.leftOut), Lines{});
        QCOMPARE(content.test.otherLines, QStringList{"\"3\",\"a\",\"e\",\"f\""});
        // The test's part of the bytes includes the whole line of the end record. The text "3" in
        // quotes first appears at the start of the next line, so the cut is found there.
        QCOMPARE(content.original.upToEnd, bytes.left(bytes.indexOf("\"3\"")));
    }

    // An unchanged test saves to the very bytes it was read from; a test in the writers' own
    // form is also what the writer makes of its content.
    void savesUnchangedTestsByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True when the file has just the form the writer gives it, so that writing its content
        // without the original must give the same bytes.
        QTest::addColumn<bool>("writersForm");
        QTest::addColumn<QStringList>("firstWrong"); // question 1's given wrong answers

        const QByteArray wrong =
            "\"WRONG\",\"1\",\"15\",\"17\",\"18\"\r\n\"WRONG\",\"3\",\"25\"\r\n";
        QTest::newRow("ASCII") << smallTest(wrong) << true << QStringList{"15", "17", "18"};
        QTest::newRow("ASCII without wrong answers") << smallTest({}) << true << QStringList{};
        // The accented letters and the euro sign (byte 80) all have a place in Windows-1252, so
        // the writer also picks that encoding when it makes the file from its content alone.
        QTest::newRow("Windows-1252")
            << QByteArray("\"BOT\",\"Caf\xE9\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"Say : \",\"coffee\",\"caf\xE9\"\r\n"
                          "\"2\",\"Say : \",\"tea\",\"th\xE9\"\r\n"
                          "\"EOT\",,,\r\n"
                          "\"WRONG\",\"1\",\"cr\xE8me\",\"\x80 5\"\r\n")
            << true << QStringList{"cr\u00e8me", "\u20ac 5"};
        // Greek letters have no place in Windows-1252, so the writer chooses UTF-8 for this
        // content by itself.
        QTest::newRow("UTF-8") << QByteArray("\"BOT\",\"Greek\",\"Question\",\"Answer\"\r\n"
                                             "\"1\",\"Letter : \",\"omega\",\"\xCE\xA9\"\r\n"
                                             "\"2\",\"Letter : \",\"caf\xC3\xA9\",\"\xC3\xA9\"\r\n"
                                             "\"EOT\",,,\r\n"
                                             "\"WRONG\",\"1\",\"\xCE\xA3\",\"\xCE\x94\"\r\n")
                               << true << QStringList{"\u03a3", "\u0394"};
        // The writer puts no byte-order mark in front, so this one can only survive through the
        // original bytes.
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF\"BOT\",\"B\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"x\",\"y\",\"\xC3\xA9\"\r\n\"EOT\",,,\r\n")
            << false << QStringList{};
        // "WRONG,2" means the second question by place, although that question carries the number
        // 3 in the file. Question 1 therefore has no wrong answers here.
        QTest::newRow("made by hand: numbers, LF, blanks, unquoted")
            << QByteArray("\"BOT\",\"Hand\",\"Q\",\"A\"\n"
                          "7, \"Multiply : \",4 x 4,16\n"
                          "\"3\",\"Multiply : \",\"4 x 5\",\"20\"\n"
                          "\"EOT\",\"\",\"\",\"\"\n"
                          "\n"
                          "WRONG,2,21\n")
            << false << QStringList{};
        QTest::newRow("lone CR line ends") << QByteArray("\"BOT\",\"Old\",\"Question\",\"Answer\"\r"
                                                         "\"1\",\"a\",\"b\",\"c\"\r"
                                                         "\"EOT\",,,\r"
                                                         "\"WRONG\",\"1\",\"d\"\r")
                                           << false << QStringList{"d"};
        // The content knows nothing of this line, since there is no question 9. It comes back on
        // saving because the original keeps the bytes after the end line.
        QTest::newRow("a left-out line stays on an unchanged save")
            << smallTest("\"WRONG\",\"9\",\"1\"\r\n") << false << QStringList{};
        // An odd number of quotes on a line, so the record holding EOT ends inside the next.
        QTest::newRow("Windows-1252 in a quote left open on its line")
            << QByteArray("\"BOT\",\"Stops Early\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"Q : \",\"a\",\"1\"\r\n"
                          "\"2\",\"Q\xE0\xC5\xDF\xE6,\"b\",\"EOT\"\r\n"
                          "\"3\",\"Q : \",\"c\",\"3\"\r\n"
                          "\"EOT\",,,\r\n")
            << false << QStringList{};
    }

    void savesUnchangedTestsByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, writersForm);
        QFETCH(QStringList, firstWrong);

        const TestFileContent content = read(bytes);
        QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
        QCOMPARE(content.test.questions.first().wrongAnswers, firstWrong);

        // Read a few bytes at a time, the same test comes out, kept to the same bytes.
        for (const qint64 step : {1, 2, 3, 5, 7, 16}) {
            // With a step of 1, every CR LF pair and every two-byte UTF-8 letter is split between
            // two reads. The larger steps make the cuts fall at changing places.
            InPieces slow(bytes, step);
            const TestFileContent slowly = tf::readTestContent(slow, true);
            QCOMPARE(slowly.test, content.test);
            QCOMPARE(slowly.leftOut, content.leftOut);
            // The place where the original is split must not depend on the size of the reads, or a
            // later save could keep too much or too little of the test's part.
            QCOMPARE(slowly.original.upToEnd, content.original.upToEnd);
            QCOMPARE(slowly.original.afterEnd, content.original.afterEnd);
        }
        // This has to hold for every row, also for files in a form the writer would not make
        // itself.
        QCOMPARE(tf::testContentBytes(content.test, &content.original), bytes);
        if (writersForm)
            QCOMPARE(tf::testContentBytes(content.test), bytes);

        // ... and so through the file system, over the file it came from.
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\Same.csv");
        fixture.writeFile(path, bytes);
        const TestFileContent fromFile = tf::readTestContentFile(path);
        QCOMPARE(fromFile.test, content.test);
        QString error;
        // The target is the file the content came from, so this also covers replacing a file by a
        // save that changes nothing.
        QVERIFY2(tf::writeTestContent(path, fromFile.test, fromFile.original, &error),
                 qPrintable(error));
        QCOMPARE(fixture.readFile(path), bytes);
    }

    // A change of the wrong answers alone keeps the test's part as it was and writes the new
    // lines in the file's own encoding; what no longer fits it makes the whole file anew.
    void changedWrongAnswersKeepTheTestsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("newWrong");
        // Tells whether the saved file must still begin with all the old bytes, with the new line
        // simply added after them.
        QTest::addColumn<bool>("keepsTestPart");

        const QByteArray latin = "\"BOT\",\"Caf\xE9\",\"Question\",\"Answer\"\r\n"
                                 "\"1\",\"Say : \",\"coffee\",\"caf\xE9\"\r\n"
                                 "\"EOT\",,,\r\n";
        const QByteArray utf8 = "\"BOT\",\"Caf\xC3\xA9\",\"Question\",\"Answer\"\r\n"
                                "\"1\",\"Say : \",\"coffee\",\"caf\xC3\xA9\"\r\n"
                                "\"EOT\",,,\r\n";
        QTest::newRow("Windows-1252 file, text that fits")
            << latin << QStringLiteral("th\u00e9") << true;
        // Omega cannot be written in Windows-1252, and one file cannot mix two encodings. The
        // whole file changes to UTF-8, so the E9 in the old part becomes C3 A9 and the start no
        // longer matches.
        QTest::newRow("Windows-1252 file, text that does not fit")
            << latin << QStringLiteral("\u03a9") << false;
        QTest::newRow("UTF-8 file") << utf8 << QStringLiteral("th\u00e9") << true;
        // ASCII bytes are the same in both encodings, so the old part can stay as it is while the
        // new line after it is written in UTF-8.
        QTest::newRow("ASCII file, text that does not fit 1252")
            << smallTest({}) << QStringLiteral("\u03a9") << true;
        QTest::newRow("a double quote is written as a single quote")
            << smallTest({}) << QStringLiteral("\"15\"") << true;
    }

    void changedWrongAnswersKeepTheTestsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, newWrong);
        QFETCH(bool, keepsTestPart);

        const TestFileContent content = read(bytes);
        TestContent changed = content.test;
        // The old list is replaced and not added to; the files in these rows have no wrong-answer
        // lines to begin with.
        changed.questions[0].wrongAnswers = {newWrong};
        const QByteArray saved = tf::testContentBytes(changed, &content.original);

        // The files in these rows stop at the end line, so they consist of the test's part alone
        // and comparing the start compares just that part.
        QCOMPARE(saved.startsWith(bytes), keepsTestPart);
        const TestFileContent back = read(saved);
        QCOMPARE(back.outcome, TestFileContent::Outcome::Complete);
        QCOMPARE(back.leftOut, QList<LeftOutLine>{});
        TestContent expected = changed;
        // What comes back is the text as a field can hold it and not as it was typed: \"15\" in
        // double quotes is read back as '15' in single quotes.
        expected.questions[0].wrongAnswers = {tf::fieldText(newWrong)};
        QCOMPARE(back.test, expected);
    }

    // Closed choices need a wrong answer of their question, wherever in the file it stands;
    // lines of kinds the program does not read are kept as they stand, in file order.
    void readsClosedChoicesAndKeepsOtherLines_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QList<bool>>("closed");
        QTest::addColumn<QStringList>("otherLines");
        QTest::addColumn<Lines>("leftOut");

        QTest::newRow("closed after its wrong answers")
            << QByteArray("\"WRONG\",\"2\",\"19\"\r\n\"CLOSED\",\"2\"\r\n")
            << QList<bool>{false, true, false} << QStringList{} << Lines{};
        // The closed-choices line comes first here, so it can be judged only after all the lines
        // behind the end line have been read.
        QTest::newRow("closed before its wrong answers")
            << QByteArray("CLOSED,3\n\"WRONG\",\"3\",\"23\"\n") << QList<bool>{false, false, true}
            << QStringList{} << Lines{};
        // Without a wrong answer the question would have nothing to choose from but its own
        // answer, so the line is left out.
        QTest::newRow("closed without a wrong answer")
            << QByteArray("\"CLOSED\",\"1\"\r\n") << QList<bool>{false, false, false}
            << QStringList{} << Lines{6};
        QTest::newRow("closed naming no question, or two")
            << QByteArray("\"WRONG\",\"1\",\"15\"\r\n\"CLOSED\",\"4\"\r\n"
                          "\"CLOSED\",\"1\",\"2\"\r\n")
            << QList<bool>{false, false, false} << QStringList{} << Lines{7, 8};
        // The blank line between them is not kept, but the blanks before the note are. An open
        // quote is no fault in a line of another kind, since its fields are not read.
        QTest::newRow("other kinds kept as they stand, in order")
            << QByteArray("\"FUTURE\",\"TimeLimit\",\"20\"\r\n\r\n"
                          "\"WRONG\",\"1\",\"15\"\r\n  a note, \"quoted\r\n")
            << QList<bool>{false, false, false}
            << QStringList{"\"FUTURE\",\"TimeLimit\",\"20\"", "  a note, \"quoted"} << Lines{};
        // Kept, it would be written back as a blank line, which no reading keeps.
        QTest::newRow("a byte-order mark alone on a line holds nothing")
            << QByteArray("\"WRONG\",\"1\",\"15\"\r\xEF\xBB\xBF\n\xEF\xBB\xBF\r\n")
            << QList<bool>{false, false, false} << QStringList{} << Lines{};
        QTest::newRow("a byte-order mark and blanks on a line hold nothing")
            << QByteArray("\xEF\xBB\xBF \t \r\n\"WRONG\",\"1\",\"15\"\r\n")
            << QList<bool>{false, false, false} << QStringList{} << Lines{};
        // The tag alone decides the kind of a line. A broken line of a known kind is reported, and
        // not passed off as a line of another kind.
        QTest::newRow("a closed-choices line left open is left out, not kept")
            << QByteArray("\"CLOSED\",\"1\r\n") << QList<bool>{false, false, false} << QStringList{}
            << Lines{6};
    }

    void readsClosedChoicesAndKeepsOtherLines()
    {
        QFETCH(QByteArray, after);
        QFETCH(QList<bool>, closed);
        QFETCH(QStringList, otherLines);
        QFETCH(Lines, leftOut);

        for (const bool keepOriginal : {true, false}) {
            const TestFileContent content = read(smallTest(after), keepOriginal);
            QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
            // One entry per question, so a mark set on the wrong question shows up as well as a
            // missing one.
            QList<bool> closedRead;
            for (const TestQuestion &question : content.test.questions)
                closedRead << question.closedChoices;
            QCOMPARE(closedRead, closed);
            QCOMPARE(content.test.otherLines, otherLines);
            QCOMPARE(linesOf(content.leftOut), leftOut);
        }
    }

    // Good and bad settings lines after an eight-question test (the lines after it from 11 on).
    // What cannot be taken is left out with its line; the test keeps the settings that can.
    void readsSettingsLines_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<ExamSettings>("exam");
        QTest::addColumn<Lines>("leftOut");
        QTest::addColumn<QStringList>("otherLines");

        QTest::newRow("none") << QByteArray() << ExamSettings{} << Lines{} << QStringList{};
        // The three values are the time limit in minutes, the number of questions drawn and
        // whether feedback waits until the end. A plain ExamSettings{} is 0, 0 and false, meaning
        // that nothing was set.
        QTest::newRow("all three")
            << QByteArray("\"SETTING\",\"TimeLimit\",\"20\"\r\n\"SETTING\",\"Questions\",\"6\"\r\n"
                          "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n")
            << ExamSettings{20, 6, true} << Lines{} << QStringList{};
        // 600 minutes and a draw of all 8 questions are the largest values accepted here.
        QTest::newRow("in another order, among other lines, unquoted, LF")
            << QByteArray("SETTING,Feedback,AtEnd\nWRONG,1,11\nnote\nSETTING,Questions,8\n"
                          "SETTING,TimeLimit,600\n")
            << ExamSettings{600, 8, true} << Lines{} << QStringList{"note"};
        QTest::newRow("the shortest time, leading zeros")
            << QByteArray("\"SETTING\",\"TimeLimit\",\"001\"\r\n") << ExamSettings{1, 0, false}
            << Lines{} << QStringList{};
        // 0 and 601 lie just outside the range of 1 to 600. The last value does not fit a 32-bit
        // integer and must be refused instead of wrapping round to some number in range.
        QTest::newRow("time limits out of range or not whole minutes")
            << QByteArray(
                   "\"SETTING\",\"TimeLimit\",\"0\"\r\n\"SETTING\",\"TimeLimit\",\"601\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\"-5\"\r\n\"SETTING\",\"TimeLimit\",\"1.5\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\" 20\"\r\n\"SETTING\",\"TimeLimit\",\"\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\"twenty\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\"99999999999\"\r\n")
            << ExamSettings{} << Lines{11, 12, 13, 14, 15, 16, 17, 18} << QStringList{};
        // 5 and 9 lie just outside what an eight-question test can give: at least 6 questions and
        // at most as many as it has.
        QTest::newRow("draws the test cannot give")
            << QByteArray(
                   "\"SETTING\",\"Questions\",\"5\"\r\n\"SETTING\",\"Questions\",\"9\"\r\n"
                   "\"SETTING\",\"Questions\",\"0\"\r\n\"SETTING\",\"Questions\",\"all\"\r\n")
            << ExamSettings{} << Lines{11, 12, 13, 14} << QStringList{};
        QTest::newRow("feedback other than at the end")
            << QByteArray(
                   "\"SETTING\",\"Feedback\",\"Now\"\r\n\"SETTING\",\"Feedback\",\"atend\"\r\n")
            << ExamSettings{} << Lines{11, 12} << QStringList{};
        // The tag is right in these lines but the name is not, so they are left out. Compare the
        // last row, where the tag itself is in small letters and the line is kept as another kind.
        QTest::newRow("unknown names, letter case included")
            << QByteArray("\"SETTING\",\"Shuffle\",\"Yes\"\r\n\"SETTING\",\"timelimit\",\"20\"\r\n"
                          "\"SETTING\"\r\n")
            << ExamSettings{} << Lines{11, 12, 13} << QStringList{};
        // The comma at the end of the last line opens a fourth, empty field, which is already one
        // too many.
        QTest::newRow("too few or too many fields")
            << QByteArray("\"SETTING\",\"TimeLimit\"\r\n\"SETTING\",\"TimeLimit\",\"20\",\"30\"\r\n"
                          "\"SETTING\",\"Feedback\",\"AtEnd\",\r\n")
            << ExamSettings{} << Lines{11, 12, 13} << QStringList{};
        // A second line is left out even when it repeats the same value, as the second Feedback
        // line (14) does.
        QTest::newRow("a setting given again: the first one counts")
            << QByteArray(
                   "\"SETTING\",\"TimeLimit\",\"20\"\r\n\"SETTING\",\"TimeLimit\",\"30\"\r\n"
                   "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n\"SETTING\",\"Feedback\",\"AtEnd\"\r\n")
            << ExamSettings{20, 0, true} << Lines{12, 14} << QStringList{};
        // A refused line does not count as having given the setting, so the good one after it is
        // still taken.
        QTest::newRow("a bad line, then a good one of the same setting")
            << QByteArray("\"SETTING\",\"Questions\",\"99\"\r\n\"SETTING\",\"Questions\",\"7\"\r\n")
            << ExamSettings{0, 7, false} << Lines{11} << QStringList{};
        QTest::newRow("a quote left open") << QByteArray("\"SETTING\",\"TimeLimit\",\"20\r\n")
                                           << ExamSettings{} << Lines{11} << QStringList{};
        QTest::newRow("a small-letter tag is a line of another kind")
            << QByteArray("\"setting\",\"TimeLimit\",\"20\"\r\n") << ExamSettings{} << Lines{}
            << QStringList{"\"setting\",\"TimeLimit\",\"20\""};
    }

    void readsSettingsLines()
    {
        QFETCH(QByteArray, after);
        QFETCH(ExamSettings, exam);
        QFETCH(Lines, leftOut);
        QFETCH(QStringList, otherLines);

        // Each row is read four times, in both encodings and with and without the original. None
        // of this may change the settings or the line numbers.
        for (const bool utf8 : {false, true}) {
            for (const bool keepOriginal : {true, false}) {
                const TestFileContent content = read(eightQuestions(after, utf8), keepOriginal);
                QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
                // None of the lines after the end line may be counted as a question.
                QCOMPARE(content.test.questions.size(), 8);
                QCOMPARE(content.test.exam, exam);
                QCOMPARE(linesOf(content.leftOut), leftOut);
                for (const LeftOutLine &item : content.leftOut)
                    QVERIFY(!item.reason.isEmpty());
                QCOMPARE(content.test.otherLines, otherLines);
            }
        }
    }

    // A draw is weighed against the questions of the file it stands in.
    void aDrawIsWeighedAgainstTheTestsQuestions()
    {
        // The same line is good in a test of eight questions and refused in a test of three.
        const QByteArray draw = "\"SETTING\",\"Questions\",\"6\"\r\n";
        QCOMPARE(read(eightQuestions(draw)).test.exam.questionsDrawn, 6);
        const TestFileContent small = read(smallTest(draw));
        QCOMPARE(small.test.exam, ExamSettings{});
        QCOMPARE(linesOf(small.leftOut), Lines{6});
        // The reason has to name the number of questions the test really has, which is 3 here.
        QVERIFY2(small.leftOut.first().reason.contains(QLatin1String("3")),
                 qPrintable(small.leftOut.first().reason));
    }

    // The settings are written after the closed-choices lines and before the lines of other
    // kinds, in the order TimeLimit, Questions, Feedback, in the file's own encoding; a setting
    // the test cannot have is not written. Unchanged, they stay as they stood in the file.
    void writesSettingsLines_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<ExamSettings>("exam");
        QTest::addColumn<QByteArray>("settingsLines");
        // Differs from `exam` when a setting was not written: {5, 9, false} writes the time limit
        // alone, so {5, 0, false} is read back.
        QTest::addColumn<ExamSettings>("readBack");

        for (const bool utf8 : {false, true}) {
            const char *encoding = utf8 ? "UTF-8" : "Windows-1252";
            QTest::addRow("%s: all three", encoding)
                << utf8 << ExamSettings{90, 7, true}
                << QByteArray(
                       "\"SETTING\",\"TimeLimit\",\"90\"\r\n\"SETTING\",\"Questions\",\"7\"\r\n"
                       "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n")
                << ExamSettings{90, 7, true};
            // A draw as large as the test is still a setting of its own and is written, although
            // it leaves no question out.
            QTest::addRow("%s: a draw alone", encoding)
                << utf8 << ExamSettings{0, 8, false}
                << QByteArray("\"SETTING\",\"Questions\",\"8\"\r\n") << ExamSettings{0, 8, false};
            // The file that is changed has two settings lines, so here both must disappear on
            // saving.
            QTest::addRow("%s: none", encoding)
                << utf8 << ExamSettings{} << QByteArray() << ExamSettings{};
            QTest::addRow("%s: a draw of more questions than the test has", encoding)
                << utf8 << ExamSettings{5, 9, false}
                << QByteArray("\"SETTING\",\"TimeLimit\",\"5\"\r\n") << ExamSettings{5, 0, false};
            QTest::addRow("%s: a draw of too few, a time limit out of range", encoding)
                << utf8 << ExamSettings{601, 5, true}
                << QByteArray("\"SETTING\",\"Feedback\",\"AtEnd\"\r\n") << ExamSettings{0, 0, true};
        }
    }

    void writesSettingsLines()
    {
        QFETCH(bool, utf8);
        QFETCH(ExamSettings, exam);
        QFETCH(QByteArray, settingsLines);
        QFETCH(ExamSettings, readBack);

        // The accented letter stands in the lines after the end as well, so they too must be
        // written in the encoding of the file.
        const QByteArray wrong = utf8 ? "\"WRONG\",\"2\",\"caf\xC3\xA9\"\r\n\"CLOSED\",\"2\"\r\n"
                                      : "\"WRONG\",\"2\",\"caf\xE9\"\r\n\"CLOSED\",\"2\"\r\n";
        // Feedback stands before TimeLimit here, the reverse of the writer's order. An unchanged
        // save must keep it so, and a changed one must put the lines into the writer's order.
        const QByteArray bytes = eightQuestions(wrong + "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n"
                                                        "\"SETTING\",\"TimeLimit\",\"20\"\r\n"
                                                        "a note\r\n",
                                                utf8);
        const TestFileContent content = read(bytes);
        QCOMPARE(content.leftOut, QList<LeftOutLine>{});
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the macro.
        QCOMPARE(content.test.exam, (ExamSettings{20, 0, true}));
        QCOMPARE(tf::testContentBytes(content.test, &content.original), bytes);

        TestContent changed = content.test;
        changed.exam = exam;
        const QByteArray saved = tf::testContentBytes(changed, &content.original);
        // The whole file is compared, so the test's part, the wrong answers, the closed choices
        // and the note must all come through a change of the settings untouched.
        QCOMPARE(saved, eightQuestions(wrong + settingsLines + "a note\r\n", utf8));
        // Written anew, as a new test is, the same lines come after the end line (its texts all
        // fit Windows-1252, which a new test is written in).
        if (!utf8)
            QCOMPARE(tf::testContentBytes(changed), saved);

        const TestFileContent back = read(saved);
        QCOMPARE(back.leftOut, QList<LeftOutLine>{});
        QCOMPARE(back.test.exam, readBack);
    }

    // Whatever is changed, a save writes back every line after the end line it read: the
    // closed choices and the lines of other kinds, after the wrong-answer lines.
    void keepsTheLinesAfterTheEndThroughChanges_data()
    {
        QTest::addColumn<bool>("changeAText");
        QTest::newRow("a wrong answer changed") << false;
        QTest::newRow("a question's text changed") << true;
    }

    void keepsTheLinesAfterTheEndThroughChanges()
    {
        QFETCH(bool, changeAText);
        // The kinds are mixed in the file on purpose: settings, closed choices, wrong answers,
        // then a kind the program does not read. After a change they must come out in the writer's
        // order.
        const QByteArray after = "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n"
                                 "\"CLOSED\",\"2\"\r\n"
                                 "\"WRONG\",\"2\",\"19\"\r\n"
                                 "\"FUTURE\",\"x\"\r\n";
        const QByteArray bytes = smallTest(after);
        const TestFileContent content = read(bytes);
        TestContent changed = content.test;
        // Question 1 had no wrong answer, so this adds a new line, which must be written before
        // the one for question 2.
        changed.questions[0].wrongAnswers = {QStringLiteral("15")};
        if (changeAText)
            changed.questions[2].fluid = QStringLiteral("6 x 4");
        const QByteArray saved = tf::testContentBytes(changed, &content.original);

        // A change behind the end line leaves the test's part as it was. The changed fluid part of
        // question 3 makes that part differ from the old bytes.
        QCOMPARE(saved.startsWith(smallTest({})), !changeAText);
        QVERIFY(saved.endsWith("\"WRONG\",\"1\",\"15\"\r\n\"WRONG\",\"2\",\"19\"\r\n"
                               "\"CLOSED\",\"2\"\r\n"
                               "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n\"FUTURE\",\"x\"\r\n"));
        const TestFileContent back = read(saved);
        QCOMPARE(back.leftOut, QList<LeftOutLine>{});
        // Comparing the whole content covers the closed mark, the settings and the line of the
        // other kind in one step.
        QCOMPARE(back.test, changed);
    }

    // A new or changed test is written whole by the writers' rules: numbered 1 to N in order,
    // every text cleaned of double quotes and line breaks, the wrong-answer lines after the end.
    // (A file whose lines all end in a line feed alone keeps that: the editor's tests.)
    void writesAChangedTestAnew()
    {
        // The questions carry the numbers 7 and 3, and "WRONG,2" gives "g" to the second of them
        // by place.
        const TestFileContent content =
            read("\"BOT\",\"Hand\",\"Q\",\"A\"\r\n7,\"a\",\"b\",\"c\"\r\n3,\"d\",\"e\",\"f\"\r\n"
                 "\"EOT\",,,\r\nWRONG,2,g\r\n");
        TestContent changed = content.test;
        // Wrong answers belong to their question and not to its number: after the swap "g" is
        // written for question 1.
        std::swap(changed.questions[0], changed.questions[1]);
        // CR LF turns into a single blank and the double quotes into single ones, so the name is
        // written as Two 'lines' here.
        changed.name = QStringLiteral("Two \"lines\"\r\nhere");
        changed.questions[1].wrongAnswers = {QStringLiteral("say \"no\"\nnow")};

        const QByteArray expected = "\"BOT\",\"Two 'lines' here\",\"Question\",\"Answer\"\r\n"
                                    "\"1\",\"d\",\"e\",\"f\"\r\n"
                                    "\"2\",\"a\",\"b\",\"c\"\r\n"
                                    "\"EOT\",,,\r\n"
                                    "\"WRONG\",\"1\",\"g\"\r\n"
                                    "\"WRONG\",\"2\",\"say 'no' now\"\r\n";
        QCOMPARE(tf::testContentBytes(changed, &content.original), expected);

        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Two.csv");
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\placeholder"), "");
        // No original is passed this time. As the change touches the test's part, the file has to
        // come out the same with it and without it.
        QVERIFY(tf::writeTestContent(path, changed));
        QCOMPARE(fixture.readFile(path), expected);
    }

    void refusesANameTheFileSystemRefuses()
    {
        quorvin::testing::ProgramFixture fixture;
        QString error;
        // A question mark is not allowed in a Windows file name. The write must report failure and
        // also say why.
        QVERIFY(!tf::writeTestContent(QStringLiteral("c:\\Test\\Tests\\a?b.csv"), TestContent{},
                                      &error));
        QVERIFY(!error.isEmpty());
    }

    // What a file that is no test, or only part of one, gives.
    void readsPartsOfFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TestFileContent::Outcome>("outcome");
        QTest::addColumn<QStringList>("answers");
        // Line where the reading stopped in a partial file, counted from 1. It is 0 when the
        // outcome is not Partial.
        QTest::addColumn<qsizetype>("stopLine");

        using Outcome = TestFileContent::Outcome;
        QTest::newRow("empty") << QByteArray() << Outcome::NotATest << QStringList{}
                               << qsizetype(0);
        QTest::newRow("small letters") << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n")
                                       << Outcome::NotATest << QStringList{} << qsizetype(0);
        QTest::newRow("a results record") << QByteArray("\"BOR\",\"a\",\"b\",\"c\"\r\n")
                                          << Outcome::NotATest << QStringList{} << qsizetype(0);
        QTest::newRow("no end line")
            << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n"
                          "\"2\",\"a\",\"b\",\"d\"\r\n")
            << Outcome::Partial << QStringList{"c", "d"} << qsizetype(4);
        QTest::newRow("cut inside a quoted field")
            << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n"
                          "\"2\",\"a\",\"b")
            << Outcome::Partial << QStringList{"c"} << qsizetype(3);
        // A record of more than four fields leaves the rest of its line to the next record,
        // which is counted from the line after.
        QTest::newRow("cut after a record of five fields")
            << QByteArray(
                   "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\",\"x\"\r\n"
                   "\"2\",\"a\"")
            << Outcome::Partial << QStringList{"c"} << qsizetype(3);
        QTest::newRow("cut inside the header")
            << QByteArray("\"BOT\",\"T\"") << Outcome::Partial << QStringList{} << qsizetype(1);
        // The header already ends the test, so this is a complete test without questions and not a
        // broken one. Its wrong-answer line has no question to go to.
        QTest::newRow("a header holding EOT")
            << QByteArray("\"BOT\",\"EOT\",\"Question\",\"Answer\"\r\n\"WRONG\",\"1\",\"x\"\r\n")
            << Outcome::Complete << QStringList{} << qsizetype(0);
    }

    void readsPartsOfFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TestFileContent::Outcome, outcome);
        QFETCH(QStringList, answers);
        QFETCH(qsizetype, stopLine);

        const TestFileContent content = read(bytes);
        QCOMPARE(content.outcome, outcome);
        // From here on this list hides the helper of the same name, so the helper has to be called
        // before it.
        QStringList read;
        for (const TestQuestion &question : content.test.questions)
            read << question.answer;
        QCOMPARE(read, answers);
        QCOMPARE(content.stopLine, stopLine);
        // A reason is given for partial files and for no others.
        QCOMPARE(content.stopReason.isEmpty(), outcome != TestFileContent::Outcome::Partial);
        if (outcome != TestFileContent::Outcome::Complete)
            QVERIFY(content.original.isEmpty()); // nothing to save back over
    }

    // The lines after the end line are named by their line in the file, however long the test
    // (its end far past the reader's first chunks), whatever its line ends, with line breaks
    // inside quoted fields and an end record that leaves part of its line.
    void namesTheLinesAfterALongTest_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("endLine");
        QTest::addColumn<int>("pieceSize"); // bytes per read; 0: all at once

        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("\"EOT\",,,") << 0;
        QTest::newRow("LF alone") << QByteArray("\n") << QByteArray("\"EOT\",,,") << 0;
        QTest::newRow("CR alone") << QByteArray("\r") << QByteArray("\"EOT\",,,") << 0;
        // A CR at the end of a piece may still be followed by an LF, so whether it ends the line
        // alone is known only with the next piece. Counting it twice would shift every later line
        // number.
        QTest::newRow("CR alone, in pieces of 7 bytes")
            << QByteArray("\r") << QByteArray("\"EOT\",,,") << 7;
        // A record has four fields, so "x" and "y" are left over on the end line. They must not be
        // read as a line of their own, which would also put the count out.
        QTest::newRow("end record with more fields")
            << QByteArray("\r\n") << QByteArray("\"EOT\",,,,\"x\",\"y\"") << 0;
        QTest::newRow("end record with more fields, LF, in pieces of 5 bytes")
            << QByteArray("\n") << QByteArray("\"EOT\",,,,\"x\"") << 5;
    }

    void namesTheLinesAfterALongTest()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, endLine);
        QFETCH(int, pieceSize);

        QByteArray bytes = "\"BOT\",\"Long\",\"Question\",\"Answer\"" + lineEnd;
        constexpr int Questions = 6000; // about 200 KB: several of the reader's chunks
        for (int i = 1; i <= Questions; ++i) {
            // Every hundredth question's fluid part runs over two lines.
            const QByteArray fluid =
                i % 100 ? QByteArray::number(i) + " x 3" : QByteArray::number(i) + lineEnd + "x 3";
            bytes += "\"" + QByteArray::number(i) + "\",\"Multiply : \",\"" + fluid + "\",\"" +
                     QByteArray::number(i * 3) + "\"" + lineEnd;
        }
        // After the end line come a blank line, a good line for question 2, a line for a question
        // that does not exist, and a closed-choices line for question 3, which has no wrong
        // answer.
        bytes += endLine + lineEnd + lineEnd + "\"WRONG\",\"2\",\"7\"" + lineEnd +
                 "\"WRONG\",\"9999\",\"1\"" + lineEnd + "\"CLOSED\",\"3\"" + lineEnd;
        // Where the two bad lines stand, counted here without the reader.
        const qsizetype endLineNumber = 1 + Questions + Questions / 100 + 1;
        const Lines expected{endLineNumber + 3, endLineNumber + 4};

        QBuffer whole(&bytes);
        InPieces pieces(bytes, pieceSize);
        // Only the device that is used has to be open: InPieces opens itself, while the plain
        // buffer is opened just below when it is the one chosen.
        QIODevice &device = pieceSize > 0 ? static_cast<QIODevice &>(pieces) : whole;
        if (pieceSize == 0)
            whole.open(QIODevice::ReadOnly);
        const TestFileContent content = tf::readTestContent(device, true);
        QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
        QCOMPARE(content.test.questions.size(), Questions);
        QCOMPARE(content.test.questions.at(1).wrongAnswers, QStringList{"7"});
        QCOMPARE(linesOf(content.leftOut), expected);
        // The end line, with all it holds, belongs to the test's part of the bytes.
        QVERIFY(content.original.upToEnd.endsWith(endLine + lineEnd));
        // The two parts together must give the file again, with no byte lost or doubled where they
        // meet.
        QCOMPARE(content.original.upToEnd + content.original.afterEnd, bytes);
    }

    // A read that keeps the first questions only counts the rest and weighs the lines after the
    // end line against every question of the file.
    void keepsOnlyTheFirstQuestionsWhenAsked()
    {
        const QByteArray bytes = eightQuestions("\"WRONG\",\"2\",\"21\"\r\n"
                                                "\"WRONG\",\"6\",\"61\"\r\n"
                                                "\"WRONG\",\"9\",\"1\"\r\n"
                                                "\"CLOSED\",\"7\"\r\n"
                                                "\"SETTING\",\"Questions\",\"7\"\r\n");
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        tf::ReadOptions options;
        // Questions 1 to 3 are kept; the other five are still read and counted.
        options.questionsKept = 3;
        const TestFileContent content = tf::readTestFile(buffer, options);
        QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
        // The count covers the whole file, while the list of questions below stops at three.
        QCOMPARE(content.fileQuestions, 8);
        QCOMPARE(content.test.questions.size(), 3);
        QCOMPARE(content.test.questions.at(2).answer, QStringLiteral("30"));
        QCOMPARE(wrongOf(content.test), (WrongLists{{}, {"21"}, {}}));
        // Question 9 is none of the file's; question 7 has no wrong answer to offer.
        QCOMPARE(linesOf(content.leftOut), (Lines{13, 14}));
        QCOMPARE(content.test.exam.questionsDrawn, 7); // weighed against all eight
        QVERIFY(content.original.isEmpty());

        // Kept whole, the same file reads as it always did.
        const TestFileContent whole = read(bytes, false);
        QCOMPARE(whole.fileQuestions, 8);
        // Limiting the questions must not change those that are kept, nor the lines that are
        // reported.
        QCOMPARE(whole.test.questions.mid(0, 3), content.test.questions);
        QCOMPARE(whole.leftOut, content.leftOut);
    }

    void aMissingFileIsUnreadable()
    {
        quorvin::testing::ProgramFixture fixture;
        // A file that is not there is told apart from an empty one, which would be NotATest.
        QCOMPARE(tf::readTestContentFile(QStringLiteral("c:\\Test\\Tests\\none.csv")).outcome,
                 TestFileContent::Outcome::Unreadable);
    }

    // A long test read in pieces: the end line is found exactly however the lines fall on the
    // reader's chunks, and the questions come back as written.
    void readsALongTestBackAsWritten()
    {
        TestContent test;
        test.name = QStringLiteral("Long");
        // Every third question gets a wrong answer one above the right one, 22 beside 21 for i =
        // 3. The two never agree, so none of them may be left out on reading.
        for (int i = 0; i < 20000; ++i)
            test.questions.append(
                {QStringLiteral("Multiply : "), QStringLiteral("%1 x 7").arg(i),
                 QString::number(i * 7),
                 i % 3 ? QStringList{} : QStringList{QString::number(i * 7 + 1)}});
        const QByteArray bytes = tf::testContentBytes(test);
        for (const bool keepOriginal : {true, false}) {
            const TestFileContent content = read(bytes, keepOriginal);
            QCOMPARE(content.outcome, TestFileContent::Outcome::Complete);
            QVERIFY(content.test == test);
            QCOMPARE(content.leftOut, QList<LeftOutLine>{});
        }
    }

    // The one writer, from texts as typed: every caller's bytes.
    void writesTextsAsTyped_data()
    {
        QTest::addColumn<TestContent>("test");
        // Under Blanks, CR LF, a lone CR and a lone LF each become one blank, so g, CR LF, LF, h
        // is written with two blanks between the letters. AsTheyStand writes the breaks unchanged.
        QTest::addColumn<tf::LineBreaks>("lineBreaks");
        QTest::addColumn<QByteArray>("bytes");
        const auto one = [](const QString &name, const TestQuestion &question) {
            TestContent test;
            test.name = name;
            test.questions = {question};
            return test;
        };
        const QByteArray header = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
        const QByteArray end = "\"EOT\",,,\r\n";
        // The rules for quotes and encoding must not depend on how line breaks are treated, so
        // each of these rows is made once for either way.
        for (const auto lineBreaks : {tf::LineBreaks::Blanks, tf::LineBreaks::AsTheyStand}) {
            const char *rule = lineBreaks == tf::LineBreaks::Blanks ? "blanks" : "as they stand";
            QTest::addRow("double quotes become single, %s", rule)
                << one("Say \"hi\"", {"a\"b", "\"\"", "x \"y\" z", {"\"no\""}}) << lineBreaks
                << QByteArray("\"BOT\",\"Say 'hi'\",\"Question\",\"Answer\"\r\n"
                              "\"1\",\"a'b\",\"''\",\"x 'y' z\"\r\n" +
                              end + "\"WRONG\",\"1\",\"'no'\"\r\n");
            // Both special characters have a Windows-1252 byte, E9 and 80, and those bytes are not
            // valid UTF-8, so a reader can tell the encoding.
            QTest::addRow("Windows-1252 when every character fits, %s", rule)
                << one("T", {"Caf\u00e9 : ", "\u20ac 5", "x", {}}) << lineBreaks
                << header + "\"1\",\"Caf\xe9 : \",\"\x80 5\",\"x\"\r\n" + end;
            // One letter that does not fit is enough: the accented letter, which would fit, is
            // then written in UTF-8 as well.
            QTest::addRow("UTF-8 when one character does not fit, %s", rule)
                << one("T", {"Caf\u00e9", "\u0142", "x", {}}) << lineBreaks
                << header + "\"1\",\"Caf\xc3\xa9\",\"\xc5\x82\",\"x\"\r\n" + end;
            // In Windows-1252 these two characters would be the bytes C3 A9, which as UTF-8 read
            // as one accented e. Writing UTF-8 instead keeps them from coming back as another
            // text.
            QTest::addRow("UTF-8 when the Windows-1252 bytes would read as UTF-8, %s", rule)
                << one("T", {"\u00c3\u00a9", "x", "y", {}}) << lineBreaks
                << header + "\"1\",\"\xc3\x83\xc2\xa9\",\"x\",\"y\"\r\n" + end;
        }
        // The editor, imports and the command line: a line break would end the line early.
        QTest::newRow("line breaks become blanks")
            << one("My\r\nTest", {"a\r\nb", "c\rd", "e\nf", {"g\r\n\nh"}}) << tf::LineBreaks::Blanks
            << QByteArray("\"BOT\",\"My Test\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"a b\",\"c d\",\"e f\"\r\n" +
                          end + "\"WRONG\",\"1\",\"g  h\"\r\n");
        // The creator: a name pasted with a line break keeps it until the box's next key.
        QTest::newRow("line breaks as they stand")
            << one("My\r\nTest", {"a\r\nb", "c\rd", "e\nf", {}}) << tf::LineBreaks::AsTheyStand
            << QByteArray("\"BOT\",\"My\r\nTest\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"a\r\nb\",\"c\rd\",\"e\nf\"\r\n" +
                          end);
        TestContent after;
        after.name = QStringLiteral("T");
        // Questions 1 and 2 are both marked closed, but question 2 has no wrong answer. Only
        // question 1 gets a closed-choices line, as the other would be refused on reading.
        after.questions = {{"s", "f", "1", {"2", "3"}, true},
                           {"s", "g", "4", {}, true},
                           {"s", "h", "5", {"6"}, false}};
        after.exam.timeLimitMinutes = 20;
        after.exam.feedbackAtEnd = true;
        // These lines are written as they are. The double quotes inside the note are not turned
        // into single ones, unlike those in the texts of a question.
        after.otherLines = {QStringLiteral("\"NOTE\",\"kept \"as\" it stands\""),
                            QStringLiteral("x,y")};
        QTest::newRow("the lines after the end line")
            << after << tf::LineBreaks::Blanks
            << header +
                   "\"1\",\"s\",\"f\",\"1\"\r\n\"2\",\"s\",\"g\",\"4\"\r\n\"3\",\"s\",\"h\","
                   "\"5\"\r\n" +
                   end +
                   "\"WRONG\",\"1\",\"2\",\"3\"\r\n\"WRONG\",\"3\",\"6\"\r\n\"CLOSED\",\"1\"\r\n"
                   "\"SETTING\",\"TimeLimit\",\"20\"\r\n\"SETTING\",\"Feedback\",\"AtEnd\"\r\n"
                   "\"NOTE\",\"kept \"as\" it stands\"\r\nx,y\r\n";
    }

    void writesTextsAsTyped()
    {
        QFETCH(TestContent, test);
        QFETCH(tf::LineBreaks, lineBreaks);
        QFETCH(QByteArray, bytes);
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\T.csv");
        // An older file is put there first, so the write has to replace it completely.
        fixture.writeFile(path, "an older test");
        QString error;
        QVERIFY2(tf::writeTestContent(path, test, lineBreaks, &error), qPrintable(error));
        QCOMPARE(fixture.readFile(path), bytes);
        // The call without a rule for line breaks follows the Blanks rule, so only those rows can
        // be compared with it.
        if (lineBreaks == tf::LineBreaks::Blanks)
            QCOMPARE(tf::testContentBytes(test), bytes);
    }

    // A long test goes to the file in pieces, all in the encoding its whole text takes, though
    // a piece alone would take another.
    void writesALongTestInPiecesAsItWouldWhole_data()
    {
        QTest::addColumn<QString>("first"); // the first question's answer, when not its own
        QTest::addColumn<QString>("last");  // the last question's
        QTest::newRow("ASCII") << QString() << QString();
        QTest::newRow("Windows-1252 in the first") << QStringLiteral("caf\u00e9") << QString();
        // The pieces before the last one are plain ASCII, so nothing but the very last question
        // shows which encoding the file takes.
        QTest::newRow("Windows-1252 in the last") << QString() << QStringLiteral("\u20ac 5");
        // The first piece alone would fit Windows-1252, but the last letter forces UTF-8. The
        // encoding must therefore be settled for the whole text before the first piece is written.
        QTest::newRow("Windows-1252 first, UTF-8 last")
            << QStringLiteral("caf\u00e9") << QStringLiteral("\u0142");
        // Alone, the first answer would call for UTF-8, because its Windows-1252 bytes C3 A9 are
        // valid UTF-8. The E9 at the end is not, so the text as a whole can be written in
        // Windows-1252.
        QTest::newRow("bytes that read as UTF-8 first, Windows-1252 last")
            << QStringLiteral("\u00c3\u00a9") << QStringLiteral("\u00e9");
    }

    void writesALongTestInPiecesAsItWouldWhole()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        constexpr int Questions = 30000;
        TestContent test;
        test.name = QStringLiteral("Long");
        // The same file's text, put together here in one piece.
        QString whole = QStringLiteral("\"BOT\",\"Long\",\"Question\",\"Answer\"\r\n");
        // Collected apart from the questions, because these lines may only follow the end line.
        QString wrongLines;
        for (int i = 0; i < Questions; ++i) {
            QString answer = QString::number(i * 7);
            if (i == 0 && !first.isEmpty())
                answer = first;
            if (i == Questions - 1 && !last.isEmpty())
                answer = last;
            // Every thousandth question gets a wrong answer in double quotes. The expected text
            // built below has single quotes, so the cleaning is checked across the pieces too.
            const QStringList wrong =
                i % 1000 ? QStringList{} : QStringList{QStringLiteral("say \"%1\"").arg(i)};
            test.questions.append(
                {QStringLiteral("Multiply : "), QStringLiteral("%1 x 7").arg(i), answer, wrong});
            whole += QStringLiteral("\"%1\",\"Multiply : \",\"%2 x 7\",\"%3\"\r\n")
                         .arg(i + 1)
                         .arg(i)
                         .arg(answer);
            if (!wrong.isEmpty())
                wrongLines += QStringLiteral("\"WRONG\",\"%1\",\"say '%2'\"\r\n").arg(i + 1).arg(i);
        }
        whole += QStringLiteral("\"EOT\",,,\r\n") + wrongLines;
        // Encoded in one go from the complete text, which is what the pieces together have to
        // equal.
        const QByteArray expected = quorvin::platform::FileText::encode(whole);

        quorvin::testing::ProgramFixture fixture;
        auto files = std::make_unique<PieceCountingFiles>();
        // Taken before the pointer is moved away. The object itself stays where it is, owned by
        // the services, so the reference can still be read after the write.
        PieceCountingFiles &counting = *files;
        quorvin::platform::services().files = std::move(files);
        const QString path = QStringLiteral("c:\\Test\\Tests\\Long.csv");
        fixture.writeFile(path, "an older test");
        QVERIFY(tf::writeTestContent(path, test));
        QCOMPARE(fixture.readFile(path), expected);
        QCOMPARE(tf::testContentBytes(test), expected);
        QVERIFY2(counting.pieces.size() > 1, "the test was written in one piece");
        // Counting the writes is not enough, since one huge piece beside a tiny one would pass.
        // The largest must also be less than half the file. The check above makes sure the list is
        // not empty here.
        QVERIFY(*std::max_element(counting.pieces.cbegin(), counting.pieces.cend()) <
                expected.size() / 2);
    }

    // A write that fails half-way, through any entry point, leaves the older file as it was.
    void aFailedWriteLeavesTheOlderFile_data()
    {
        // Chooses the way of writing: 0 for the call without a line-break rule, 1 for line breaks
        // as they stand, 2 and 3 for a save over the original with and without a change.
        QTest::addColumn<int>("entry");
        QTest::addColumn<qsizetype>("bytesUntilFull");
        QTest::newRow("line breaks as blanks, full at once") << 0 << qsizetype(0);
        // The file is more than a megabyte long, so after 300 KB the disk is full somewhere in the
        // middle of it.
        QTest::newRow("line breaks as blanks, full after pieces") << 0 << qsizetype(300 * 1024);
        QTest::newRow("line breaks as they stand") << 1 << qsizetype(300 * 1024);
        QTest::newRow("over the original, changed") << 2 << qsizetype(300 * 1024);
        QTest::newRow("over the original, unchanged") << 3 << qsizetype(300 * 1024);
    }

    void aFailedWriteLeavesTheOlderFile()
    {
        QFETCH(int, entry);
        QFETCH(qsizetype, bytesUntilFull);
        TestContent test;
        test.name = QStringLiteral("Long");
        for (int i = 0; i < 30000; ++i)
            test.questions.append({QStringLiteral("Multiply : "),
                                   QStringLiteral("%1 x 7").arg(i),
                                   QString::number(i * 7),
                                   {}});
        const QByteArray older = tf::testContentBytes(test);
        const TestFileContent original = read(older);
        // With a changed answer the original bytes cannot simply be written out again, so entry 2
        // fails on another path than entry 3.
        if (entry == 2)
            test.questions[0].answer = QStringLiteral("changed");

        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\Long.csv");
        fixture.writeFile(path, older);
        // The older file is written before the faulty file system is put in place, so it is whole
        // and uses up none of the bytes allowed.
        quorvin::testing::FaultyFileSystem &files = quorvin::testing::installFaultyFiles();
        files.fillUpUnder = QStringLiteral("c:");
        files.bytesUntilFull = bytesUntilFull;
        QString error;
        const bool written =
            entry == 0   ? tf::writeTestContent(path, test, &error)
            : entry == 1 ? tf::writeTestContent(path, test, tf::LineBreaks::AsTheyStand, &error)
                         : tf::writeTestContent(path, test, original.original, &error);
        QVERIFY(!written);
        // The caller gets the message of the failed write itself and not a general one.
        QCOMPARE(error, QStringLiteral("No space left on device"));
        // A file cut off half-way would be shorter than the older one, so comparing all the bytes
        // shows that nothing of the failed write was left in its place.
        QCOMPARE(fixture.readFile(path), older);
    }
};

QTEST_GUILESS_MAIN(TestContentTest)
#include "tst_testcontent.moc"
