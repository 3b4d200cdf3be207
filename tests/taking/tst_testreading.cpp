#include "support/TestFiles.h"
#include "taking/RunState.h"
#include "taking/TestReading.h"
#include "testfiles/RecordReader.h"

#include <QBuffer>
#include <QTest>

using quorvin::taking::readTest;
using quorvin::taking::RunState;
using quorvin::taking::TestRead;
using quorvin::testing::numberedQuestions;
using quorvin::testing::testFileBytes;
using Outcome = quorvin::taking::TestRead::Outcome;

// A test file of any length made line by line as it is read, never held whole: the header,
// `count` questions and the end line.
class GeneratedTestFile : public QIODevice
{
public:
    explicit GeneratedTestFile(qint64 count) : m_count(count)
    {
        m_pending = "\"BOT\",\"Generated\",\"Question\",\"Answer\"\r\n";
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reachedEnd() const { return m_next > m_count + 1 && m_pending.isEmpty(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 given = 0;
        while (given < maxSize) {
            if (m_pending.isEmpty() && !nextLine())
                break;
            const qint64 part = std::min<qint64>(maxSize - given, m_pending.size());
            memcpy(data + given, m_pending.constData(), size_t(part));
            m_pending.remove(0, part);
            given += part;
        }
        return given;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool nextLine()
    {
        if (m_next > m_count + 1)
            return false;
        if (m_next == m_count + 1) {
            m_pending = "\"EOT\",,,\r\n";
        } else {
            const QByteArray k = QByteArray::number(m_next);
            m_pending = "\"" + k + "\",\"Q \",\"" + k + "\",\"" + k + "\"\r\n";
        }
        ++m_next;
        return true;
    }

    qint64 m_count;
    qint64 m_next = 1;
    QByteArray m_pending;
};

// A file that counts the bytes it hands out and the times it is sent back or forth.
class CountingBuffer : public QBuffer
{
public:
    explicit CountingBuffer(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool seek(qint64 position) override
    {
        ++seeks;
        return QBuffer::seek(position);
    }
    qint64 bytesHandedOut = 0;
    int seeks = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        bytesHandedOut += std::max<qint64>(got, 0);
        return got;
    }
};

class TestReadingTest : public QObject
{
    Q_OBJECT

private:
    static TestRead readBytes(RunState &state, const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return readTest(state, buffer);
    }

private Q_SLOTS:
    void readsQuestionsUpToTheEndRecord()
    {
        RunState state;
        const TestRead read =
            readBytes(state, "\"BOT\",\"  Capitals of States \",\"Question\",\"Answer\"\r\n"
                             "\"7\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                             "\"3\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                             "\"EOT\",,,\r\n");
        QCOMPARE(int(read.outcome), int(Outcome::Read));
        QCOMPARE(read.testName, QStringLiteral("  Capitals of States "));
        QCOMPARE(state.FirstIndex, 0);
        QCOMPARE(state.LastIndex, 1);
        QCOMPARE(state.Data1.values(), (QStringList{"1", "2", ""})); // numbered by their place
        QCOMPARE(state.Data2.at(0), QStringLiteral("The Capital of : "));
        QCOMPARE(state.Data3.values(), (QStringList{"Alabama", "Alaska", ""}));
        QCOMPARE(state.Data4.values(), (QStringList{"Montgomery", "Juneau", ""}));
    }

    // Slots stop at 499: a test keeps at most its first 498 questions.
    void keepsAtMostTheFirst498Questions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastIndex");
        QTest::newRow("497") << 497 << 496;
        QTest::newRow("498") << 498 << 497;
        QTest::newRow("499") << 499 << 497;
        QTest::newRow("600") << 600 << 497;
    }

    void keepsAtMostTheFirst498Questions()
    {
        QFETCH(int, count);
        QFETCH(int, lastIndex);
        RunState state;
        const TestRead read = readBytes(state, testFileBytes("Long", numberedQuestions(count)));
        QCOMPARE(int(read.outcome), int(Outcome::Read));
        QCOMPARE(state.LastIndex, lastIndex);
        QCOMPARE(state.Data4.at(lastIndex), QString::number(lastIndex + 1));
        QVERIFY(state.Data1.size() <= 500);
    }

    void streamsAMillionRecords()
    {
        RunState state;
        GeneratedTestFile file(1'000'000);
        const TestRead read = readTest(state, file);
        QCOMPARE(int(read.outcome), int(Outcome::Read));
        QVERIFY(file.reachedEnd());
        QCOMPARE(state.LastIndex, 497);
        QCOMPARE(state.Data3.at(497), QStringLiteral("498"));
        QCOMPARE(state.Data1.size(), 499); // the rest were read and let go
        QCOMPARE(state.Data3.at(498), QString());
    }

    // "EOT" in any field of a record ends the test before that record.
    void endsAtTheFirstEot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lastIndex");
        const QByteArray header = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
        const QByteArray q1 = "\"1\",\"a\",\"b\",\"c\"\r\n";
        QTest::newRow("answer EOT") << header + q1 + "\"2\",\"a\",\"b\",\"EOT\"\r\n" << 0;
        QTest::newRow("fluid part EOT") << header + q1 + "\"2\",\"a\",\"EOT\",\"c\"\r\n" << 0;
        QTest::newRow("small letters do not end it")
            << header + q1 + "\"2\",\"a\",\"b\",\"eot\"\r\n\"EOT\",,,\r\n"
            << 1;
        QTest::newRow("header holding EOT has no questions")
            << QByteArray("\"BOT\",\"EOT\",\"Question\",\"Answer\"\r\n") + q1 << -1;
    }

    void endsAtTheFirstEot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lastIndex);
        RunState state;
        QCOMPARE(int(readBytes(state, bytes).outcome), int(Outcome::Read));
        QCOMPARE(state.LastIndex, lastIndex);
        QCOMPARE(state.Data4.at(lastIndex + 1), QString()); // the end record is removed
    }

    // The loader reads a test with wrong-answer, closed-choices and settings lines in one pass:
    // every byte once, never going back.
    void readsTheFileOnce()
    {
        QList<quorvin::testfiles::Record> questions = numberedQuestions(8);
        QByteArray bytes = testFileBytes("Once", questions) +
                           "\"WRONG\",\"2\",\"7\",\"9\"\r\n\"CLOSED\",\"2\"\r\n"
                           "\"WRONG\",\"12\",\"1\"\r\n\"SETTING\",\"TimeLimit\",\"20\"\r\n";
        CountingBuffer file(bytes);
        RunState state;
        const TestRead read = readTest(state, file);
        QCOMPARE(int(read.outcome), int(Outcome::Read));
        QCOMPARE(file.bytesHandedOut, bytes.size());
        QCOMPARE(file.seeks, 0);
        QCOMPARE(state.LastIndex, 7);
        QCOMPARE(state.GivenWrong.size(), 8);
        QCOMPARE(state.GivenWrong.at(1), (QStringList{"7", "9"}));
        QCOMPARE(state.ClosedChoices.value(1), true);
        QCOMPARE(read.exam.timeLimitMinutes, 20);
        QCOMPARE(read.fileQuestions, 8);
        QCOMPARE(read.leftOut.size(), 1); // question 12 is none of the test's
        QCOMPARE(read.leftOut.first().line, 13);
    }

    void refusesWhatIsNoTest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        const QByteArray header = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
        const QByteArray q1 = "\"1\",\"a\",\"b\",\"c\"\r\n";
        QTest::newRow("small-letter header")
            << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n") + q1 + "\"EOT\",,,\r\n"
            << int(Outcome::NotATest);
        QTest::newRow("empty file") << QByteArray() << int(Outcome::NotATest);
        QTest::newRow("no end record") << header + q1 << int(Outcome::Incomplete);
        QTest::newRow("ends inside a record")
            << header + q1 + "\"2\",\"a\"" << int(Outcome::Incomplete);
        QTest::newRow("ends inside quotes")
            << header + q1 + "\"2\",\"a\",\"b\",\"c" << int(Outcome::Incomplete);
        QTest::newRow("header cut short")
            << QByteArray("\"BOT\",\"T\"\r\n") << int(Outcome::Incomplete);
        QTest::newRow("field over the size limit")
            << header + "\"1\",\"" +
                   QByteArray(quorvin::testfiles::RecordReader::MaxFieldBytes + 1, 'x') +
                   "\",\"b\",\"c\"\r\n\"EOT\",,,\r\n"
            << int(Outcome::Incomplete);
    }

    void refusesWhatIsNoTest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        RunState state;
        QCOMPARE(int(readBytes(state, bytes).outcome), outcome);
        QCOMPARE(state.Data1.size(), 0);
        QCOMPARE(state.Data4.size(), 0);
    }

    void derivesTheResultsFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("results");
        QTest::newRow("tests folder") << "c:\\Test\\Tests"
                                      << "c:\\Test\\Results\\";
        QTest::newRow("one level") << "c:\\Test"
                                   << "c:\\Results\\";
        QTest::newRow("root") << "c:\\"
                              << "c:\\Results\\";
        QTest::newRow("other drive, deeper") << "d:\\Deep\\er\\Tests"
                                             << "d:\\Deep\\er\\Results\\";
        QTest::newRow("no backslash") << "c:"
                                      << "Results\\";
    }

    void derivesTheResultsFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, results);
        QCOMPARE(quorvin::taking::resultsLocationFor(folder), results);
    }
};

QTEST_GUILESS_MAIN(TestReadingTest)
#include "tst_testreading.moc"
