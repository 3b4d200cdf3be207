// The clock label in the forms of several locales.
#include "app/ClockText.h"
#include "app/QuorvinWindow.h"
#include "platform/RegionalForms.h"
#include "platform/Services.h"
#include "support/ProgramFixture.h"
#include "ui_QuorvinWindow.h"

#include <QTest>

using namespace quorvin;

class ClockLocalesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A time form with a day-half mark keeps the rule that drops the seconds; any other shows
    // the hours and minutes, not the hours and the seconds.
    void clockShowsHoursAndMinutes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("caption");
        const QDateTime afternoon(QDate(2026, 12, 13), QTime(15, 13, 28));
        const QDateTime morning(QDate(2022, 3, 14), QTime(9, 5, 7));
        QTest::newRow("C, afternoon") << QLocale::c() << afternoon << "12/13/2026 3:13 PM";
        QTest::newRow("C, morning") << QLocale::c() << morning << "3/14/2022 9:05 AM";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << afternoon
                               << "12/13/2026 3:13 PM";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << afternoon
                               << "13/12/2026 15:13";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << afternoon
                               << "13.12.2026 15:13";
        QTest::newRow("de_DE, morning")
            << QLocale(QLocale::German, QLocale::Germany) << morning << "14.03.2022 09:05";
    }

    void clockShowsHoursAndMinutes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, moment);
        QFETCH(QString, caption);
        QCOMPARE(app::clockCaption(platform::RegionalForms(locale), moment), caption);
    }

    // The window's clock uses it; the date-time text the records use keeps its seconds.
    void mainWindowClockInGermany()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        platform::services().regional =
            std::make_unique<platform::RegionalForms>(QLocale(QLocale::German, QLocale::Germany));
        fixture.doubles.clock->set(QDateTime(QDate(2026, 12, 13), QTime(15, 13, 28)));
        app::QuorvinWindow *window = fixture.mainWindow();
        window->refreshClock();
        QCOMPARE(window->form().Label1->text(), QStringLiteral("13.12.2026 15:13"));
        QCOMPARE(window->state().StampText, QStringLiteral("13.12.2026 15:13:28"));
    }
};

QTEST_MAIN(ClockLocalesTest)
#include "tst_clocklocales.moc"
