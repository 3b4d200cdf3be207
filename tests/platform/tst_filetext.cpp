#include "platform/FileSystem.h"
#include "platform/FileText.h"
#include "support/ProgramFixture.h"

#include <QTest>

namespace FileText = quorvin::platform::FileText;

class FileTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xef\xbb\xbf\xc3\xa9") << QStringLiteral("\u00e9");
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9 \x80") << QStringLiteral("caf\u00e9 \u20ac");
        QTest::newRow("overlong UTF-8 is not UTF-8")
            << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
        QTest::newRow("cut UTF-8 is not UTF-8") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileText::decode(bytes), text);
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("a,b\r\n") << QByteArray("a,b\r\n");
        QTest::newRow("fits Windows-1252")
            << QStringLiteral("caf\u00e9 \u20ac") << QByteArray("caf\xe9 \x80");
        QTest::newRow("does not fit: UTF-8, nothing lost")
            << QStringLiteral("\u00e9\u0142") << QByteArray("\xc3\xa9\xc5\x82");
    }

    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(FileText::encode(text), bytes);
        QCOMPARE(FileText::decode(bytes), text);
    }

    void appendingKeepsTheEncodingOfTheFile()
    {
        quorvin::testing::ProgramFixture fixture;
        auto &files = *quorvin::platform::services().files;
        const QString path = QStringLiteral("c:\\r.csv");
        QVERIFY(quorvin::platform::appendTextFile(files, path, QStringLiteral("\u0142\r\n")));
        QVERIFY(quorvin::platform::appendTextFile(files, path, QStringLiteral("\u00e9\r\n")));
        QCOMPARE(fixture.readFile(path), QByteArray("\xc5\x82\r\n\xc3\xa9\r\n"));

        const QString plain = QStringLiteral("c:\\p.csv");
        QVERIFY(quorvin::platform::appendTextFile(files, plain, QStringLiteral("a\r\n")));
        QVERIFY(quorvin::platform::appendTextFile(files, plain, QStringLiteral("\u00e9\r\n")));
        QCOMPARE(fixture.readFile(plain), QByteArray("a\r\n\xe9\r\n"));
    }
};

QTEST_GUILESS_MAIN(FileTextTest)
#include "tst_filetext.moc"
