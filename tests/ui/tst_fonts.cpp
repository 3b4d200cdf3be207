#include "ui/FormFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// The windows ask for "Comic Sans MS" and "MS Sans Serif" by name; where a machine lacks them,
// the look-alikes the program brings along stand in.
class FontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quorvin::ui::installFontSubstitutions(); }

    void missingFontsGetTheirLookAlike_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                       << "Comic Neue" << false;
        QTest::newRow("Comic Sans MS bold") << "Comic Sans MS"
                                            << "Comic Neue" << true;
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "DejaVu Sans" << false;
    }

    void missingFontsGetTheirLookAlike()
    {
        QFETCH(QString, asked);
        QFETCH(QString, standIn);
        QFETCH(bool, bold);
        const QStringList families = QFontDatabase::families();
        if (families.contains(asked))
            QSKIP(qPrintable(asked + QStringLiteral(" itself is installed here")));
        if (!families.contains(standIn))
            QSKIP(qPrintable(standIn + QStringLiteral(" is not installed (fonts-comic-neue, "
                                                      "fonts-dejavu-core)")));
        QFont font(asked);
        font.setPointSizeF(14.25);
        font.setBold(bold);
        const QFontInfo shown(font);
        QCOMPARE(shown.family(), standIn);
        QCOMPARE(shown.bold(), bold);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
