/*
 * Checks how a typed name is cleaned into a file name and where a new test of that name is placed,
 * comparing plain strings without touching a disk.
 */
#include "testfiles/TestName.h"

#include <QTest>

class TestNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleansNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("blanks and question mark") << "Capitals 1?"
                                                  << "Capitals1";
        QTest::newRow("blanks") << "My Test 2"
                                << "MyTest2";
        QTest::newRow("slash and colon") << "a/b:c"
                                         << "abc";
        // Nine forbidden characters and the blank; a name made of nothing else cleans to an empty
        // one.
        QTest::newRow("all ten") << "/\\:*?\"<>| "
                                 << "";
        // Only the two backslashes go. The dots stay, but without separators they are part of one
        // plain name.
        QTest::newRow("climbing") << "..\\..\\x"
                                  << "....x";
        QTest::newRow("others kept")
            << QStringLiteral("Caf\u00e9's (2)-_.") << QStringLiteral("Caf\u00e9's(2)-_.");
        QTest::newRow("tabs are no blanks") << "a\tb"
                                            << "a\tb";
    }

    void cleansNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QCOMPARE(quorvin::testfiles::CleanTestName(typed), cleaned);
    }

    void placesNewTestsInTheNewTestFolder()
    {
        QCOMPARE(quorvin::testfiles::newTestPath(QStringLiteral("MixedSet1")),
                 QStringLiteral("c:\\Test\\Tests\\NewTest\\MixedSet1.csv"));
        // An empty name is not refused here; the path simply has nothing before its extension.
        QCOMPARE(quorvin::testfiles::newTestPath(QString()),
                 QStringLiteral("c:\\Test\\Tests\\NewTest\\.csv"));
    }
};

QTEST_GUILESS_MAIN(TestNameTest)
#include "tst_testname.moc"
