#include "platform/Services.h"
#include "support/Doubles.h"
#include "taking/Score.h"

#include <QTest>

using namespace quorvin;

class ScoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testing::installDoubles(); }
    void cleanup() { platform::services().useSystem(); }

    void truncatesAfterTwoDecimals_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 3 is not rounded up") << 2 << 3 << "66.66";
        QTest::newRow("1 of 3") << 1 << 3 << "33.33";
        QTest::newRow("5 of 6") << 5 << 6 << "83.33";
        QTest::newRow("57 of 100 in double precision") << 57 << 100 << "56.99";
        QTest::newRow("7 of 10 has no decimals") << 7 << 10 << "70";
        QTest::newRow("1 of 1") << 1 << 1 << "100";
        QTest::newRow("0 of 1") << 0 << 1 << "0";
        QTest::newRow("1 of 8 keeps no trailing zero") << 1 << 8 << "12.5";
    }

    void truncatesAfterTwoDecimals()
    {
        QFETCH(int, correct);
        QFETCH(int, answered);
        QFETCH(QString, text);
        QCOMPARE(taking::scorePercentText(taking::scorePercent(correct, answered)), text);
    }

    void usesTheRegionalDecimalSeparator()
    {
        platform::services().regional =
            std::make_unique<platform::RegionalForms>(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(taking::scorePercentText(taking::scorePercent(2, 3)), QStringLiteral("66,66"));
        QCOMPARE(taking::scorePercentText(taking::scorePercent(1, 1)), QStringLiteral("100"));
    }

    void noScoreYetIsEmptyText() { QCOMPARE(taking::scorePercentText(std::nullopt), QString()); }
};

QTEST_MAIN(ScoreTest)
#include "tst_score.moc"
