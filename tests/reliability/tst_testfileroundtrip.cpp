// A test written by the program reads back exactly as it was typed, whatever its characters:
// the writer picks the encoding, the reader guesses it, and the two must agree.
#include "testfiles/RecordReader.h"
#include "testfiles/TestFileWriting.h"

#include <QBuffer>
#include <QTest>

using quorvin::testfiles::Record;
using quorvin::testfiles::RecordReader;

class TestFileRoundTripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QStringLiteral("Multiply : ");
        QTest::newRow("Windows-1252 accents") << QStringLiteral("G\u00e9ographie \u20ac \u00df");
        QTest::newRow("beyond Windows-1252") << QStringLiteral("\u0393\u03ac\u03c4\u03b1 \u72ac");
        // Each of these, stored as Windows-1252 bytes, is also well-formed UTF-8 for other text.
        QTest::newRow("pairs that look like UTF-8") << QStringLiteral("\u00c3\u00a9");
        QTest::newRow("pound sign after A circumflex") << QStringLiteral("\u00c2\u00a3 5");
        QTest::newRow("byte-order mark look-alike") << QStringLiteral("\u00ef\u00bb\u00bfx");
        QTest::newRow("zero-width no-break space first") << QStringLiteral("\ufeffx");
        QTest::newRow("NUL inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("comma and blanks") << QStringLiteral("  Paris, France  ");
    }

    void readsBackAsWritten()
    {
        QFETCH(QString, text);
        Record question;
        question.fields = {QStringLiteral("1"), text, text, text};
        QBuffer file;
        quorvin::testfiles::TestContent test;
        test.name = text;
        test.questions = {{text, text, text, {}, false}};
        file.setData(quorvin::testfiles::testContentBytes(test));
        file.open(QIODevice::ReadOnly);

        RecordReader reader(&file);
        Record header;
        QCOMPARE(reader.next(header), RecordReader::Status::Ok);
        QCOMPARE(header[1], text);
        Record read;
        QCOMPARE(reader.next(read), RecordReader::Status::Ok);
        QCOMPARE(read, question);
        QCOMPARE(reader.next(read), RecordReader::Status::Ok);
        QVERIFY(read.holdsEot());
    }
};

QTEST_GUILESS_MAIN(TestFileRoundTripTest)
#include "tst_testfileroundtrip.moc"
