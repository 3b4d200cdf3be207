// Names the program makes file names of lose the characters of their own set, and only those.
#include "platform/NameCleaning.h"

#include <QTest>

using namespace quorvin::platform;

namespace {

// Turns the "set" column of a data row back into the real character set, so the table can hold
// plain strings. A name it doesn't know ends the run through qFatal, which never returns; that is
// why no set is returned after it.
const CharacterSet &setNamed(const QString &name)
{
    if (name == u"test name")
        return LeftOut::TestName;
    if (name == u"student name")
        return LeftOut::StudentName;
    if (name == u"file-name piece")
        return LeftOut::FileNamePiece;
    qFatal("no set is named %s", qPrintable(name));
}

} // namespace

class NameCleaningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleansByTheNamedSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        const QString nine = QStringLiteral("/\\:*?\"<>|");
        // Nothing here is one of the nine: the blank is the only character the sets disagree on.
        // The last one takes two UTF-16 units, so a cleaner that damaged surrogates would show up.
        const QString kept = QStringLiteral("Caf\u00e9's (2)-_.,;'\U0001F600");
        // Tab, newline and 0x1F lie below the blank, 0x7F (DEL) above it, so the rows can tell
        // where a set's control range ends.
        const QString controls = QStringLiteral("a\tb\nc") + QChar(0x1F) + QChar(0x7F);
        // The set is part of each row's name, which keeps the six rows apart in the output.
        for (const QString set : {"test name", "student name", "file-name piece"}) {
            QTest::addRow("%s: the nine go", qPrintable(set)) << set << nine + "x"
                                                              << "x";
            QTest::addRow("%s: order kept", qPrintable(set)) << set << "a/b:c?d"
                                                             << "abcd";
        }
        // Only the blank before "(2)" is lost.
        QTest::newRow("test name: blanks go, the rest stays")
            << "test name" << kept << QStringLiteral("Caf\u00e9's(2)-_.,;'\U0001F600");
        QTest::newRow("test name: control characters stay") << "test name" << controls << controls;
        QTest::newRow("student name: blanks and the rest stay") << "student name" << kept << kept;
        QTest::newRow("student name: control characters stay")
            << "student name" << controls << controls;
        QTest::newRow("file-name piece: blanks and the rest stay")
            << "file-name piece" << kept << kept;
        // Tab, newline and 0x1F go, so "abc" closes up, and DEL is still at its end.
        QTest::newRow("file-name piece: control characters go, DEL stays")
            << "file-name piece" << controls << QStringLiteral("abc") + QChar(0x7F);
        // Dots belong to no set; once both backslashes are gone, the two ".." run together and no
        // longer name a parent folder.
        QTest::newRow("file-name piece: climbing leaves only dots") << "file-name piece"
                                                                    << "..\\..\\x"
                                                                    << "....x";
    }

    void cleansByTheNamedSet()
    {
        QFETCH(QString, set);
        QFETCH(QString, name);
        QFETCH(QString, cleaned);
        QCOMPARE(cleanedName(name, setNamed(set)), cleaned);
    }
};

QTEST_GUILESS_MAIN(NameCleaningTest)
#include "tst_namecleaning.moc"
