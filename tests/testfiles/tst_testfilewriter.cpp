/*
 * Writes tests through the program's own writer and compares the resulting bytes with text spelled
 * out here, with the records a reader gets back, or with the whole text encoded in one go. The
 * cases that touch files first build a ProgramFixture, then write, and read the result back
 * through the same fixture or the platform's file service. The remaining cases call the text and
 * byte functions directly and need no fixture. Failing writes are covered too: a full disk must
 * leave the older file as it was, and an unacceptable path must give an error.
 */
#include "platform/FileText.h"
#include "reliability/FaultyFileSystem.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestFileWriting.h"

#include <QTest>

using quorvin::testfiles::Record;

// Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so the
// two must be renamed together. The private helpers are not slots and are not run as tests.
class TestFileWriterTest : public QObject
{
    Q_OBJECT

private:
    static Record record(const QString &a, const QString &b, const QString &c, const QString &d)
    {
        Record r;
        r.fields = {a, b, c, d};
        return r;
    }

    // count numbered questions, all ASCII but the one at oddSlot (if any), which holds odd.
    static QList<Record> manyQuestions(int count, int oddSlot = -1, const QString &odd = {})
    {
        QList<Record> questions;
        // The slot counts from 0 but the question numbers from 1: i = 2 gives "3", "Multiply : ",
        // "3 x 7", "21". The default oddSlot of -1 matches no i, so odd is then unused.
        for (int i = 0; i < count; ++i)
            questions << record(QString::number(i + 1),
                                "Multiply : ", QStringLiteral("%1 x 7").arg(i + 1),
                                i == oddSlot ? odd : QString::number((i + 1) * 7));
        return questions;
    }

    // Writes the questions (numbered 1 to N, as in order) as the test testName, line breaks as
    // they stand, as the test creator and combining write.
    static bool writeTest(const QString &path, const QString &testName,
                          const QList<Record> &questions, QString *error = nullptr)
    {
        quorvin::testfiles::TestContent test;
        test.name = testName;
        // question[0], the number, is not handed over. The file's numbers come from the writer, so
        // a list not numbered 1 to N would fail the comparisons.
        for (const Record &question : questions)
            test.questions.append({question[1], question[2], question[3], {}, false});
        return quorvin::testfiles::writeTestContent(
            path, test, quorvin::testfiles::LineBreaks::AsTheyStand, error);
    }

private Q_SLOTS:
    // The one rule every writer of question texts follows: a double quote would end the field
    // early, so it is held as a single quote; nothing else changes.
    void textAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("double quotes become single") << "Say \"hi\" : "
                                                     << "Say 'hi' : ";
        // Quotes are replaced one for one, not dropped or paired: four characters in, four out.
        QTest::newRow("at both ends and doubled") << "\"\"x\""
                                                  << "''x'";
        QTest::newRow("single quotes, commas and blanks stay") << " It's, 'so' "
                                                               << " It's, 'so' ";
        // Typographic double quotes do not end a field, so they must pass through untouched.
        QTest::newRow("other characters stay") << QStringLiteral("\u201cCaf\u00e9\u201d \u0142")
                                               << QStringLiteral("\u201cCaf\u00e9\u201d \u0142");
        QTest::newRow("line breaks stay") << "a\r\nb\rc\n\"d\""
                                          << "a\r\nb\rc\n'd'";
        QTest::newRow("empty") << ""
                               << "";
    }

    void textAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(quorvin::testfiles::writtenText(text, quorvin::testfiles::LineBreaks::AsTheyStand),
                 written);
    }

    void writesTheFormByteForByte()
    {
        const QList<Record> questions = {
            record("1", "The Capital of : ", "Alabama", "Montgomery"),
            record("2", "The Capital of : ", "Alaska ('AK')", "Juneau"),
        };
        // The end record still has four fields, the last three empty and unquoted, and it too
        // closes with a line break. The bytes begin directly with the quote of "BOT", with no byte
        // order mark.
        const QByteArray expected = "\"BOT\",\"Capitals1\",\"Question\",\"Answer\"\r\n"
                                    "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                                    "\"2\",\"The Capital of : \",\"Alaska ('AK')\",\"Juneau\"\r\n"
                                    "\"EOT\",,,\r\n";
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Capitals1.csv");
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\placeholder"), "");
        QVERIFY(writeTest(path, QStringLiteral("Capitals1"), questions));
        QCOMPARE(fixture.readFile(path), expected);
    }

    void writesATestWithoutQuestions()
    {
        quorvin::testfiles::TestContent empty;
        empty.name = QStringLiteral("Empty");
        QCOMPARE(quorvin::testfiles::testContentBytes(empty),
                 QByteArray("\"BOT\",\"Empty\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
    }

    void writtenTestReadsBack()
    {
        // The comma inside "Paris, France" must not split the field, and the blanks at the start
        // and end of fields must survive reading.
        const QList<Record> questions = {record("1", "Caf\u00e9 : ", "Paris, France", "x"),
                                         record("2", " lead", "trail ", "\u0142")};
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\back.csv");
        QVERIFY(writeTest(path, QStringLiteral("Back"), questions));
        const auto device = quorvin::platform::services().files->openRead(path);
        QVERIFY(device);
        // The reader gets a plain pointer while device keeps ownership, so device is declared
        // first and outlives it.
        quorvin::testfiles::RecordReader reader(device.get());
        Record read;
        QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
        QCOMPARE(read, record("BOT", "Back", "Question", "Answer"));
        for (const Record &question : questions) {
            QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
            QCOMPARE(read, question);
        }
        // The end record is read with status Ok like the others; its content, not the status,
        // marks the end.
        QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
        QVERIFY(read.holdsEot());
    }

    // Written in pieces, a test is the very bytes of its whole text, also when a late question
    // decides its encoding.
    void questionByQuestionGivesTheWholeTestsBytes_data()
    {
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QList<Record>>("questions");
        QTest::newRow("a few, ASCII") << "Few" << manyQuestions(3);
        QTest::newRow("none") << "Empty" << QList<Record>();
        QTest::newRow("many pieces, ASCII") << "Long" << manyQuestions(30000);
        QTest::newRow("Windows-1252 in the first") << "Cafe" << manyQuestions(5, 0, "caf\u00e9");
        // Slot 29000 is question 29001, so 29,000 ASCII questions come before the euro sign, which
        // Windows-1252 does hold.
        QTest::newRow("Windows-1252 after pieces were written")
            << "Late" << manyQuestions(30000, 29000, "\u20ac 5");
        QTest::newRow("beyond Windows-1252, last")
            << "Utf8" << manyQuestions(30000, 29999, "\u0142");
        // The name stands in the very first record, so here the encoding does not depend on the
        // questions.
        QTest::newRow("name not ASCII") << "Caf\u00e9" << manyQuestions(3);
    }

    void questionByQuestionGivesTheWholeTestsBytes()
    {
        QFETCH(QString, testName);
        QFETCH(QList<Record>, questions);
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Out.csv");
        // The path is already taken, so the exact comparison also shows that nothing of the older
        // content remains.
        fixture.writeFile(path, "an older test of this name");
        QVERIFY(writeTest(path, testName, questions));
        // The whole text, spelled out by the tests' own helper, encoded by the rule for a whole
        // file.
        QCOMPARE(fixture.readFile(path),
                 quorvin::platform::FileText::encode(
                     QString::fromUtf8(quorvin::testing::testFileBytes(testName, questions))));
    }

    void aDiskThatFillsUpHalfWayLeavesTheOlderFile_data()
    {
        QTest::addColumn<int>("oddSlot");
        QTest::newRow("ASCII") << -1;
        QTest::newRow("Windows-1252 in one question") << 100;
    }

    void aDiskThatFillsUpHalfWayLeavesTheOlderFile()
    {
        QFETCH(int, oddSlot);
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Out.csv");
        fixture.writeFile(path, "an older test of this name");
        // Installed after the older file is stored, so that write does not draw on the limited
        // space.
        quorvin::testing::FaultyFileSystem &files = quorvin::testing::installFaultyFiles();
        files.fillUpUnder = QStringLiteral("c:");
        // This is 409,600 bytes, while the 30,000 questions need about 1.28 million, so space runs
        // out near question 10,000. Slot 100 comes far earlier, about 3,500 bytes in.
        files.bytesUntilFull = 400 * 1024;
        const QList<Record> questions = manyQuestions(30000, oddSlot, "\u00e9");
        QString error;
        QVERIFY(!writeTest(path, "Out", questions, &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
        QCOMPARE(fixture.readFile(path), QByteArray("an older test of this name"));
    }

    void refusesANameThatWouldClimbOrHoldForbiddenCharacters_data()
    {
        QTest::addColumn<QString>("path");
        // Two steps up from c:\Test would lead above the root of the drive.
        QTest::newRow("climbs") << QStringLiteral("c:\\Test\\..\\..\\x.csv");
        QTest::newRow("forbidden character") << QStringLiteral("c:\\Test\\a?b.csv");
        QTest::newRow("slash") << QStringLiteral("c:\\Test\\a/b.csv");
        QTest::newRow("dot dot") << QStringLiteral("c:\\Test\\..");
    }

    void refusesANameThatWouldClimbOrHoldForbiddenCharacters()
    {
        QFETCH(QString, path);
        quorvin::testing::ProgramFixture fixture;
        fixture.writeFile(QStringLiteral("c:\\Test\\keep"), "");
        QString error;
        // A test without questions can be written, so the refusal must come from the path.
        QVERIFY(!writeTest(path, QStringLiteral("x"), {}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestFileWriterTest)
#include "tst_testfilewriter.moc"
