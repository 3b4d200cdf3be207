// File names the program makes are cut to the file system's limit on one name.
#include "platform/NameLength.h"

#include <QTest>

using namespace quorvin::platform;

class NameLengthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreCutInTheirShortenablePiecesOnly_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("student");
        QTest::addColumn<int>("testKept");
        QTest::addColumn<int>("studentKept");
        const QString ending = QStringLiteral("_100 percent_11-5-2021_9 08 07_AM_Results.csv");
        // What the two names may share: the limit less the 45 characters of the ending and the
        // joining "_". The ending is ASCII, so characters and bytes agree.
        const int room = int(MaxNameLength - ending.size() - 1); // one "_" between the names
        QTest::newRow("fits: nothing cut") << "Capitals"
                                           << "Ann Lee" << 8 << 7;
        QTest::newRow("a long student name")
            << "Capitals" << QString(190, QLatin1Char('s')) << 8 << room - 8;
        // Both names exceed half the room, so each ends near half of it. Taking room - room / 2
        // for the student gives that name the odd byte and makes the two add up to exactly room.
        QTest::newRow("both long: the longer cut first")
            << QString(200, QLatin1Char('t')) << QString(150, QLatin1Char('s')) << room / 2
            << room - room / 2;
        // Two bytes each in UTF-8: cut at whole characters, counted in bytes.
        QTest::newRow("two-byte letters")
            << "Capitals" << QString(150, QChar(0x00E9)) << 8 << (room - 8) / 2;
    }

    void namesAreCutInTheirShortenablePiecesOnly()
    {
        QFETCH(QString, test);
        QFETCH(QString, student);
        QFETCH(int, testKept);
        QFETCH(int, studentKept);
        const QString ending = QStringLiteral("_100 percent_11-5-2021_9 08 07_AM_Results.csv");
        const QString name =
            fittedName({{test, true}, {QStringLiteral("_")}, {student, true}, {ending}});
        // left() counts UTF-16 units, which works for these rows because every letter in them is
        // one unit, whatever its size in UTF-8.
        QCOMPARE(name, test.left(testKept) + QLatin1Char('_') + student.left(studentKept) + ending);
        QVERIFY(storedNameLength(name) <= MaxNameLength);
    }

    void aSurrogatePairIsNeverSplit()
    {
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two units
        QString student;
        for (int i = 0; i < 70; ++i)
            student += face;
        // The 70 faces take 280 bytes, and ".csv" 4 more.
        const QString name = fittedName({{student, true}, {QStringLiteral(".csv")}});
        QVERIFY(storedNameLength(name) <= MaxNameLength);
        // At most three bytes may stay unused, since a fourth would have had room for another
        // face.
        QVERIFY(storedNameLength(name) > MaxNameLength - 4);
        // Removing whole faces must leave the ending alone; half a pair would survive the removal.
        // The copy is needed because remove() changes the string it is called on.
        QCOMPARE(QString(name).remove(face), QStringLiteral(".csv"));
    }

    void fixedPiecesAreNeverCut()
    {
        const QString fixed(300, QLatin1Char('f'));
        // Giving up all of "name" still leaves 300 characters, and they come back whole: the limit
        // yields to fixed pieces.
        QCOMPARE(fittedName({{QStringLiteral("name"), true}, {fixed}}), fixed);
    }
};

QTEST_GUILESS_MAIN(NameLengthTest)
#include "tst_namelength.moc"
