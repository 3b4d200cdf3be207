/*
 * Feeds byte strings held in memory to RecordReader and checks the four-field records it hands out
 * and the status it stops with. The table rows give the input, the expected fields laid end to end
 * and the closing status, and readAll() does the reading for them, so a row can fail on the text
 * or on the way reading ended. Other tests take a field past the reader's buffer and past its size
 * limit, ask Record about header and end lines, and read a generated test file through to its end
 * line.
 */
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QTest>

using quorvin::testfiles::Record;
using quorvin::testfiles::RecordReader;

class RecordReaderTest : public QObject
{
    Q_OBJECT

private:
    // Reads every record; returns the fields of all of them in a row and the closing status.
    static QStringList readAll(const QByteArray &bytes, RecordReader::Status *closing)
    {
        // setData() has to come before open(), as an open QBuffer refuses new data. The reader
        // works through a pointer to this local buffer, so only copied fields leave the function.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        QStringList fields;
        Record record;
        RecordReader::Status status;
        // Only records read with Ok add their fields. A record cut short adds nothing, which is
        // why a row can expect an empty list together with Incomplete.
        while ((status = reader.next(record)) == RecordReader::Status::Ok) {
            for (const QString &field : record.fields)
                fields << field;
        }
        *closing = status;
        return fields;
    }

private Q_SLOTS:
    void readsRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("closing");
        const int end = int(RecordReader::Status::EndOfData);
        const int incomplete = int(RecordReader::Status::Incomplete);

        // The end line counts as a full record: "EOT" and three commas give one text and three
        // empty fields, so three lines yield twelve fields.
        QTest::newRow("written form")
            << QByteArray("\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n"
                          "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                          "\"EOT\",,,\r\n")
            << QStringList{"BOT",     "Capitals",   "Question", "Answer", "1", "The Capital of : ",
                           "Alabama", "Montgomery", "EOT",      "",       "",  ""}
            << end;
        // Read into one record while every field is kept, as the loader does.
        QTest::newRow("fields repeated and changed from row to row")
            << QByteArray("\"1\",\"Same : \",\"ab\",\"x\"\r\n"
                          "\"2\",\"Same : \",\"ba\",\"x\"\r\n"
                          "\"3\",\"Sane : \",\"ba\",\"\"\r\n")
            << QStringList{"1",  "Same : ", "ab", "x",       "2",  "Same : ",
                           "ba", "x",       "3",  "Sane : ", "ba", ""}
            << end;
        QTest::newRow("comma inside quotes")
            << QByteArray("\"1\",\"Paris, France\",\"c\",\"d\"\r\n")
            << QStringList{"1", "Paris, France", "c", "d"} << end;
        // A record is four fields, not one line. Here two lines of two fields give the single
        // record 1, a, b, c.
        QTest::newRow("short line takes fields from the next")
            << QByteArray("\"1\",\"a\"\r\n\"b\",\"c\"\r\n") << QStringList{"1", "a", "b", "c"}
            << end;
        QTest::newRow("long line leaves the rest for the next read")
            << QByteArray("a,b,c,d,e,f,g,h\r\n")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"} << end;
        // Blanks after an unquoted field stay, so "  y  " comes out as "y  ", while blanks between
        // a closing quote and the comma are dropped.
        QTest::newRow("blanks before a field skipped, quoted blanks kept")
            << QByteArray("  \"  x  \" ,  y  ,z,w\r\n") << QStringList{"  x  ", "y  ", "z", "w"}
            << end;
        QTest::newRow("unquoted field keeps its exact text")
            << QByteArray("1,Multiply : ,4 x 6,24\r\n")
            << QStringList{"1", "Multiply : ", "4 x 6", "24"} << end;
        QTest::newRow("characters after a closing quote dropped")
            << QByteArray("\"ab\"cd,\"x\",\"y\",\"z\"\r\n") << QStringList{"ab", "x", "y", "z"}
            << end;
        QTest::newRow("empty fields")
            << QByteArray(",,,\r\n") << QStringList{"", "", "", ""} << end;
        QTest::newRow("end line without a line end")
            << QByteArray("\"EOT\",,,") << QStringList{"EOT", "", "", ""} << end;
        QTest::newRow("bare CR line ends")
            << QByteArray("\"1\",\"a\",\"b\",\"c\"\r\"2\",\"d\",\"e\",\"f\"\r")
            << QStringList{"1", "a", "b", "c", "2", "d", "e", "f"} << end;
        QTest::newRow("LF line ends")
            << QByteArray("\"1\",\"a\",\"b\",\"c\"\n\"2\",\"d\",\"e\",\"f\"\n")
            << QStringList{"1", "a", "b", "c", "2", "d", "e", "f"} << end;
        QTest::newRow("blank lines passed over")
            << QByteArray("\"1\",\"a\",\"b\",\"c\"\r\n\r\n\r\n\"2\",\"d\",\"e\",\"f\"\r\n")
            << QStringList{"1", "a", "b", "c", "2", "d", "e", "f"} << end;
        QTest::newRow("line break inside quotes belongs to the field")
            << QByteArray("\"a\r\nb\",\"c\",\"d\",\"e\"\r\n")
            << QStringList{"a\r\nb", "c", "d", "e"} << end;
        // Having no bytes is a normal end; Incomplete is for a record that was begun and not
        // finished.
        QTest::newRow("empty file") << QByteArray() << QStringList{} << end;
        QTest::newRow("ends mid-record") << QByteArray("\"BOT\",\"x\",\"Q\",\"A\"\r\n\"1\",\"a\"")
                                         << QStringList{"BOT", "x", "Q", "A"} << incomplete;
        QTest::newRow("ends after a line end mid-record")
            << QByteArray("\"1\",\"a\"\r\n") << QStringList{} << incomplete;
        QTest::newRow("unclosed quote") << QByteArray("\"1,\"a") << QStringList{} << incomplete;
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("\"caf\xe9\",\"\x80\",\"y\",\"z\"\r\n")
            << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac"), "y", "z"} << end;
        QTest::newRow("UTF-8 bytes")
            << QByteArray("\"caf\xc3\xa9\",\"\xe2\x82\xac\",\"y\",\"z\"\r\n")
            << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac"), "y", "z"} << end;
        QTest::newRow("UTF-8 byte-order mark skipped")
            << QByteArray("\xef\xbb\xbf\"BOT\",\"x\",\"Q\",\"A\"\r\n")
            << QStringList{"BOT", "x", "Q", "A"} << end;
        // The first record alone would be valid UTF-8, yet its pair C3 A9 must come out as two
        // characters. The encoding therefore has to be settled from bytes beyond the record being
        // read.
        QTest::newRow("one invalid byte makes the whole file Windows-1252")
            << QByteArray("\"\xc3\xa9\",\"x\",\"y\",\"z\"\r\n\"\xe9\",\"x\",\"y\",\"z\"\r\n")
            << QStringList{QStringLiteral("\u00c3\u00a9"), "x", "y", "z",
                           QStringLiteral("\u00e9"),       "x", "y", "z"}
            << end;
        // The length is passed because the constructor would otherwise stop at the NUL. It is 5
        // bytes for the first field, 4 for each of the other three with its comma, and 2 for the
        // line end: 19.
        QTest::newRow("NUL bytes are text")
            << QByteArray("\"a\0b\",\"x\",\"y\",\"z\"\r\n", 19)
            << QStringList{QString::fromLatin1("a\0b", 3), "x", "y", "z"} << end;
    }

    void readsRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(int, closing);
        RecordReader::Status status;
        QCOMPARE(readAll(bytes, &status), fields);
        QCOMPARE(int(status), closing);
    }

    void readsAFieldAcrossTheReadersChunks_data()
    {
        QTest::addColumn<QByteArray>("quote");
        QTest::newRow("quoted") << QByteArray("\"");
        QTest::newRow("unquoted") << QByteArray();
    }

    void readsAFieldAcrossTheReadersChunks()
    {
        // A field longer than the reader's buffer, with UTF-8 past the boundary.
        QFETCH(QByteArray, quote);
        // The long field is the second one of the second record, index 4 + 1 = 5 in the flat list.
        // Its two-byte character begins 70000 bytes into the text, so a reader that decoded chunk
        // by chunk would have to carry state over.
        QByteArray bytes("\"BOT\",\"x\",\"Q\",\"A\"\r\n\"1\",");
        bytes += quote + QByteArray(70000, 'a') + "\xc3\xa9" + quote + ",\"c\",\"d\"\r\n";
        RecordReader::Status status;
        const QStringList fields = readAll(bytes, &status);
        QCOMPARE(int(status), int(RecordReader::Status::EndOfData));
        QCOMPARE(fields.size(), 8);
        QCOMPARE(fields.at(5), QString(70000, QLatin1Char('a')) + QStringLiteral("\u00e9"));
        QCOMPARE(fields.at(6), QStringLiteral("c"));
    }

    void refusesAnEndlessField()
    {
        QByteArray bytes("\"BOT\",\"");
        // The field is closed and the record otherwise whole, so its length alone, ten bytes over
        // the limit, has to make the reader stop with Incomplete.
        bytes += QByteArray(RecordReader::MaxFieldBytes + 10, 'x');
        bytes += "\",\"Q\",\"A\"\r\n";
        RecordReader::Status status;
        readAll(bytes, &status);
        QCOMPARE(int(status), int(RecordReader::Status::Incomplete));
    }

    void recognisesHeaderAndEnd_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("eot");
        QTest::newRow("header") << QStringList{"BOT", "t", "Question", "Answer"} << true << false;
        QTest::newRow("small letters are no header")
            << QStringList{"bot", "t", "Q", "A"} << false << false;
        QTest::newRow("end line") << QStringList{"EOT", "", "", ""} << false << true;
        // The end mark counts in the last field as well as in the first, so a question whose
        // answer is exactly EOT also answers true here.
        QTest::newRow("EOT as an answer") << QStringList{"7", "a", "b", "EOT"} << false << true;
        QTest::newRow("eot in small letters")
            << QStringList{"7", "a", "b", "eot"} << false << false;
    }

    void recognisesHeaderAndEnd()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, header);
        QFETCH(bool, eot);
        Record record;
        for (int i = 0; i < 4; ++i)
            record[i] = fields.at(i);
        QCOMPARE(record.isHeader(), header);
        QCOMPARE(record.holdsEot(), eot);
    }

    void readsTheMultiplicationExample()
    {
        QByteArray bytes(
            "\"BOT\",\"Multiplication Single (4-9) - 102707 Test\",\"Question\",\"Answer\"\r\n");
        // Each first factor gets seven questions: number 1 gives 4 x 3 = 12, number 8 gives 5 x 3
        // = 15, and number 41 gives 4 + 40 / 7 = 9 and 3 + 40 % 7 = 8, so 9 x 8 = 72.
        for (int number = 1; number <= 41; ++number) {
            const int a = 4 + (number - 1) / 7;
            const int b = 3 + (number - 1) % 7;
            bytes += QStringLiteral("\"%1\",\"Multiply : \",\"%2 x %3\",\"%4\"\r\n")
                         .arg(number)
                         .arg(a)
                         .arg(b)
                         .arg(a * b)
                         .toLatin1();
        }
        bytes += "\"EOT\",,,\r\n";
        // This constructor keeps a pointer to bytes and makes no copy, so the array must be
        // finished before reading starts and must outlive the buffer.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        Record record;
        QCOMPARE(reader.next(record), RecordReader::Status::Ok);
        QVERIFY(record.isHeader());
        QCOMPARE(record[1], QStringLiteral("Multiplication Single (4-9) - 102707 Test"));
        int questions = 0;
        // The status is tested first, so holdsEot() is asked only about a record that was really
        // read. The end line stops the loop before it is counted.
        while (reader.next(record) == RecordReader::Status::Ok && !record.holdsEot()) {
            ++questions;
            QCOMPARE(record[1], QStringLiteral("Multiply : "));
        }
        QCOMPARE(questions, 41);
    }
};

QTEST_GUILESS_MAIN(RecordReaderTest)
#include "tst_recordreader.moc"
