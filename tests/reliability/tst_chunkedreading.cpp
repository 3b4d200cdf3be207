// The record reader must give the same records however the device hands out the file's bytes:
// pipes, network shares and other devices may return fewer bytes than asked for.
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QTest>

using quorvin::testfiles::Record;
using quorvin::testfiles::RecordReader;

namespace {

// Hands out at most `step` bytes per read.
class TrickleBuffer : public QBuffer
{
public:
    // The step must be at least 1, since a read that returns no bytes looks like the end of the
    // data.
    TrickleBuffer(const QByteArray &bytes, qint64 step) : m_step(step) { setData(bytes); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        return QBuffer::readData(data, qMin(maxSize, m_step));
    }

private:
    qint64 m_step;
};

QList<Record> readAll(QIODevice &device, RecordReader::Status *closing)
{
    RecordReader reader(&device);
    QList<Record> records;
    Record record;
    // The status is stored before it is tested, so on leaving the loop *closing holds the first
    // one that was not Ok. The record that came with it is not added.
    while ((*closing = reader.next(record)) == RecordReader::Status::Ok)
        records << record;
    return records;
}

} // namespace

// Reads the same bytes once whole and then in small pieces, and compares the two readings with
// each other rather than with a written list of records.
class ChunkedReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameRecordsInAnyChunks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray capitals = "\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n"
                                    "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                                    "\"EOT\",,,\r\n";
        QTest::newRow("plain test") << capitals;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF" + capitals);
        // The accented letter is bytes 9 and 10 of the file, so a chunk of three bytes counted
        // from the start ends between its halves.
        QTest::newRow("UTF-8 accents")
            << QByteArray("\"BOT\",\"G\xC3\xA9o\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n");
        QTest::newRow("Windows-1252 accents")
            << QByteArray("\"BOT\",\"G\xE9o\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n");
        QTest::newRow("bare CR line ends, unquoted fields")
            << QByteArray("BOT,x,Question,Answer\r1, a ,b,c\rEOT,,,\r");
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
        // Starts like a mark but goes on with a comma, so the reader has to keep the byte as text.
        QTest::newRow("first byte of a byte-order mark only") << QByteArray("\xEF,a,b,c\r\n");
    }

    void sameRecordsInAnyChunks()
    {
        QFETCH(QByteArray, bytes);
        QBuffer whole;
        whole.setData(bytes);
        whole.open(QIODevice::ReadOnly);
        RecordReader::Status wholeClosing;
        const QList<Record> expected = readAll(whole, &wholeClosing);

        // Chunks of 1 and 2 split the three-byte mark, 3 fits it exactly and 5 runs past it.
        for (const qint64 step : {1, 2, 3, 5}) {
            TrickleBuffer trickle(bytes, step);
            // Unbuffered keeps QIODevice from collecting the pieces in its own buffer before the
            // reader sees them.
            trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            RecordReader::Status closing;
            const QList<Record> records = readAll(trickle, &closing);
            QCOMPARE(records, expected);
            // Equal records are not enough: one reading could end in an error where the other
            // ended normally.
            QCOMPARE(closing, wholeClosing);
        }
    }
};

QTEST_GUILESS_MAIN(ChunkedReadingTest)
#include "tst_chunkedreading.moc"
