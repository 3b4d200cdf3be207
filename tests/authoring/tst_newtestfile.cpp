/*
 * Writes tests through NewTestFile::write and compares the resulting file byte for byte, or checks
 * that a refused write gives a reason and leaves the disk as it was. Each test has its own
 * ProgramFixture, which maps the program's "c:" paths to places on the host. The writer expects
 * its folder to be there already, so the tests that should get as far as writing make it first.
 */
#include "authoring/NewTestFile.h"
#include "reliability/FaultyFileSystem.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QTest>

using namespace quorvin;
using quorvin::testfiles::TestContent;
using quorvin::testfiles::TestQuestion;
using quorvin::testing::ProgramFixture;

// Lets a question travel through QTest's data table as a QVariant; it has to stand at global
// scope, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(quorvin::testfiles::TestQuestion)

class NewTestFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleQuotesBecomeSingleInEveryPart_data()
    {
        QTest::addColumn<TestQuestion>("stored");
        QTest::addColumn<QString>("parts"); // the line after its number
        // Two double quotes become two single ones, so a part of "" is written as '' inside its
        // own quotes. They are replaced one for one, not doubled as CSV escaping would do.
        QTest::newRow("every part")
            << TestQuestion{"a\"b", "\"\"", "x \"y\" z", {}} << ",\"a'b\",\"''\",\"x 'y' z\"\r\n";
        // Apostrophes, commas, a lone space and an empty part pass unchanged, and the empty part
        // still gets its quotes.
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
        QVERIFY(QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest"))));
        TestContent test;
        test.name = QStringLiteral("T");
        // The same question twice: the two lines may differ only in their numbers, 1 and 2, so one
        // expected text serves for both.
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
        // The folder is deliberately not made here: write must fail and not create it.
        ProgramFixture fixture;
        QString errorText;
        TestContent test;
        test.name = QStringLiteral("T");
        QVERIFY(!authoring::NewTestFile::write(test, &errorText));
        QVERIFY(!errorText.isEmpty());
        QVERIFY(!fixture.exists(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")));
    }

    // The creator's boxes drop line breaks as they are pasted; a test handed over with them
    // is written with each as it stands, as the creator's files always were.
    void lineBreaksInTheTextsStayAsTheyStand()
    {
        ProgramFixture fixture;
        QVERIFY(QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest"))));
        TestContent test;
        test.name = QStringLiteral("T");
        // Only the double quotes around g change. Carriage returns and line feeds, together or
        // alone, stay inside the quoted fields, so one question spans several lines of the file.
        test.questions = {{"a\r\nb", "c\rd", "e\nf \"g\"", {}}};
        QVERIFY(authoring::NewTestFile::write(test));
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv")),
                 QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n"
                            "\"1\",\"a\r\nb\",\"c\rd\",\"e\nf 'g'\"\r\n\"EOT\",,,\r\n"));
    }

    // A name still holding a pasted line break names no file: nothing is written.
    void aNameWithALineBreakIsRefused()
    {
        ProgramFixture fixture;
        QVERIFY(QDir().mkpath(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest"))));
        TestContent test;
        test.name = QStringLiteral("My\r\nTest");
        QString errorText;
        QVERIFY(!authoring::NewTestFile::write(test, &errorText));
        QVERIFY(!errorText.isEmpty());
        // The whole folder is listed because a file written by mistake could have taken a
        // shortened or altered name.
        QCOMPARE(QDir(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest")))
                     .entryList(QDir::Files),
                 QStringList());
    }

    void aFullDiskKeepsTheOlderTest()
    {
        ProgramFixture fixture;
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\T.csv");
        // Written before the faulty file system is installed, so the older test is complete and
        // does not use up the room allowed below.
        fixture.writeFile(path, "an older test");
        testing::FaultyFileSystem &files = testing::installFaultyFiles();
        files.fillUpUnder = QStringLiteral("c:");
        // Ten bytes do not hold even the header line, which takes 31 for a test named T, so the
        // write fails partway.
        files.bytesUntilFull = 10;
        TestContent test;
        test.name = QStringLiteral("T");
        test.questions = {{"Multiply : ", "4 x 6", "24", {}}};
        QString errorText;
        QVERIFY(!authoring::NewTestFile::write(test, &errorText));
        QCOMPARE(errorText, QStringLiteral("No space left on device"));
        // The older file must be whole after the failure, so the writer may not empty or overwrite
        // it before the new content is completely written.
        QCOMPARE(fixture.readFile(path), QByteArray("an older test"));
    }
};

QTEST_MAIN(NewTestFileTest)
#include "tst_newtestfile.moc"
