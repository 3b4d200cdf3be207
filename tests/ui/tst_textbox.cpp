#include "ui/TextBox.h"

#include <QSignalSpy>
#include <QTest>

using quorvin::ui::TextBox;

class TextBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEveryCharacterOfItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no-break space") << QStringLiteral("Little\u00a0Rock");
        QTest::newRow("blanks at both ends") << QStringLiteral("  The Capital of : ");
        QTest::newRow("line break") << QStringLiteral("a\nb");
        QTest::newRow("tab") << QStringLiteral("a\tb");
    }

    void keepsEveryCharacterOfItsText()
    {
        QFETCH(QString, text);
        TextBox box;
        box.setText(text);
        QCOMPARE(box.text(), text);
    }

    void changeIsSignalledOnlyWhenTheTextChanges()
    {
        TextBox box;
        QSignalSpy changes(&box, &TextBox::changed);
        box.setText(QStringLiteral("x\u00a0y"));
        box.setText(QStringLiteral("x\u00a0y"));
        QCOMPARE(changes.count(), 1);
        box.setText(QStringLiteral("x y")); // differs only in the kind of blank
        QCOMPARE(changes.count(), 2);
        QTest::keyClicks(&box, QStringLiteral("z"));
        QCOMPARE(changes.count(), 3);
    }

    void lockedBoxShowsItsLastTextOnceTheEventLoopTurns()
    {
        TextBox box;
        box.setLocked(true);
        QSignalSpy changes(&box, &TextBox::changed);
        for (const char *text : {"first", "second", "third"})
            box.setText(QString::fromLatin1(text));
        QCOMPARE(box.text(), QStringLiteral("third")); // read back at once
        QCOMPARE(changes.count(), 3);                  // every change reported at once
        QCoreApplication::processEvents();
        QCOMPARE(box.toPlainText(), QStringLiteral("third"));
        QCOMPARE(changes.count(), 3); // catching up reports nothing more

        box.setText(QStringLiteral("typed next"));
        box.setLocked(false); // unlocked: the document is up to date before any key
        QCOMPARE(box.toPlainText(), QStringLiteral("typed next"));
        QTest::keyClicks(&box, QStringLiteral("!"));
        QCOMPARE(box.text(), QStringLiteral("typed next!"));
    }

    void keyPressComesBeforeTheKeyActs()
    {
        TextBox box;
        QString seen;
        int code = 0;
        connect(&box, &TextBox::keyPressed, &box, [&](int key) {
            code = key;
            seen = box.text();
        });
        box.setText(QStringLiteral("ab"));
        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(code, 13);
        QCOMPARE(seen, QStringLiteral("ab"));
        QCOMPARE(box.text(), QStringLiteral("ab\n"));
    }
};

QTEST_MAIN(TextBoxTest)
#include "tst_textbox.moc"
