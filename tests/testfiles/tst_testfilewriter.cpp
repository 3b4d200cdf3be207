#include "support/ProgramFixture.h"
#include "testfiles/RecordReader.h"
#include "testfiles/TestFileWriter.h"

#include <QTest>

using quorvin::testfiles::Record;
namespace Writer = quorvin::testfiles::TestFileWriter;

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

private Q_SLOTS:
    void writesTheFormByteForByte()
    {
        const QList<Record> questions = {
            record("1", "The Capital of : ", "Alabama", "Montgomery"),
            record("2", "The Capital of : ", "Alaska ('AK')", "Juneau"),
        };
        const QByteArray expected = "\"BOT\",\"Capitals1\",\"Question\",\"Answer\"\r\n"
                                    "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                                    "\"2\",\"The Capital of : \",\"Alaska ('AK')\",\"Juneau\"\r\n"
                                    "\"EOT\",,,\r\n";
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Capitals1.csv");
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\placeholder"), "");
        QVERIFY(Writer::writeTest(path, QStringLiteral("Capitals1"), questions));
        QCOMPARE(fixture.readFile(path), expected);
    }

    void writesATestWithoutQuestions()
    {
        QCOMPARE(Writer::testText(QStringLiteral("Empty"), {}),
                 QStringLiteral("\"BOT\",\"Empty\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
    }

    void writtenTestReadsBack()
    {
        const QList<Record> questions = {record("1", "Caf\u00e9 : ", "Paris, France", "x"),
                                         record("2", " lead", "trail ", "\u0142")};
        quorvin::testing::ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\back.csv");
        QVERIFY(Writer::writeTest(path, QStringLiteral("Back"), questions));
        const auto device = quorvin::platform::services().files->openRead(path);
        QVERIFY(device);
        quorvin::testfiles::RecordReader reader(device.get());
        Record read;
        QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
        QCOMPARE(read, record("BOT", "Back", "Question", "Answer"));
        for (const Record &question : questions) {
            QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
            QCOMPARE(read, question);
        }
        QCOMPARE(reader.next(read), quorvin::testfiles::RecordReader::Status::Ok);
        QVERIFY(read.holdsEot());
    }

    void refusesANameThatWouldClimbOrHoldForbiddenCharacters_data()
    {
        QTest::addColumn<QString>("path");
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
        QVERIFY(!Writer::writeTest(path, QStringLiteral("x"), {}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestFileWriterTest)
#include "tst_testfilewriter.moc"
