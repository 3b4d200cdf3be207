#include "authoring/NewTestFile.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using quorvin::testfiles::Record;
using quorvin::testing::ProgramFixture;

Q_DECLARE_METATYPE(quorvin::testfiles::Record)

class NewTestFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleQuotesBecomeSingleInEveryField_data()
    {
        QTest::addColumn<Record>("stored");
        QTest::addColumn<QString>("line");
        QTest::newRow("every field") << Record{{"\"1\"", "a\"b", "\"\"", "x \"y\" z"}}
                                     << "\"'1'\",\"a'b\",\"''\",\"x 'y' z\"\r\n";
        QTest::newRow("nothing to replace")
            << Record{{"2", "It's, here", " ", ""}} << "\"2\",\"It's, here\",\" \",\"\"\r\n";
    }

    void doubleQuotesBecomeSingleInEveryField()
    {
        QFETCH(Record, stored);
        QFETCH(QString, line);
        ProgramFixture fixture;
        QVERIFY(QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest"))));
        QString errorText;
        QVERIFY(authoring::NewTestFile::write(QStringLiteral("T"), {stored, stored}, &errorText));
        const QByteArray expected = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n" + line.toLatin1() +
                                    line.toLatin1() + "\"EOT\",,,\r\n";
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")), expected);
    }

    void aMissingFolderFailsWithAReason()
    {
        ProgramFixture fixture;
        QString errorText;
        QVERIFY(!authoring::NewTestFile::write(QStringLiteral("T"), {}, &errorText));
        QVERIFY(!errorText.isEmpty());
        QVERIFY(!fixture.exists(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")));
    }
};

QTEST_MAIN(NewTestFileTest)
#include "tst_newtestfile.moc"
