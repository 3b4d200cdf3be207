/*
 * Checks the bytes that NewTestFile::write() leaves in the NewTest folder, and how it fails. Each
 * test sets up a ProgramFixture, fills a TestContent, calls write() and looks for the file through
 * the fixture; whether the folder was made first decides between success and failure.
 */
#include "authoring/NewTestFile.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using quorvin::testfiles::TestContent;
using quorvin::testfiles::TestQuestion;
using quorvin::testing::ProgramFixture;

// Lets a TestQuestion be held in a QVariant, which addColumn() and QFETCH need; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(quorvin::testfiles::TestQuestion)

class NewTestFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleQuotesBecomeSingleInEveryPart_data()
    {
        QTest::addColumn<TestQuestion>("stored");
        QTest::addColumn<QString>("parts"); // the line after its number
        QTest::newRow("every part")
            << TestQuestion{"a\"b", "\"\"", "x \"y\" z", {}} << ",\"a'b\",\"''\",\"x 'y' z\"\r\n";
        QTest::newRow("nothing to replace")
            << TestQuestion{"It's, here", " ", "", {}} << ",\"It's, here\",\" \",\"\"\r\n";
    }

    // Each question's line is numbered by its place, 1 first, and holds its parts as typed,
    // but for double quotes.
    void doubleQuotesBecomeSingleInEveryPart()
    {
        QFETCH(TestQuestion, stored);
        QFETCH(QString, parts);
        ProgramFixture fixture;
        // write() does not make the folder: without this line it fails, as
        // aMissingFolderFailsWithAReason() shows.
        QVERIFY(QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest"))));
        TestContent test;
        test.name = QStringLiteral("T");
        // The same question twice, so the two lines may differ only in their number, "1" and "2".
        test.questions = {stored, stored};
        QString errorText;
        QVERIFY(authoring::NewTestFile::write(test, &errorText));
        const QByteArray expected = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\"" +
                                    parts.toLatin1() + "\"2\"" + parts.toLatin1() +
                                    "\"EOT\",,,\r\n";
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")), expected);
    }

    void aMissingFolderFailsWithAReason()
    {
        ProgramFixture fixture;
        QString errorText;
        TestContent test;
        test.name = QStringLiteral("T");
        QVERIFY(!authoring::NewTestFile::write(test, &errorText));
        QVERIFY(!errorText.isEmpty());
        QVERIFY(!fixture.exists(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")));
    }
};

QTEST_MAIN(NewTestFileTest)
#include "tst_newtestfile.moc"
