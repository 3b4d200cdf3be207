/*
 * Checks the date, time and number texts that RegionalForms makes from a locale, and that a Timer
 * ticks only while enabled. The table-driven cases come in pairs: a slot ending in _data fills the
 * rows, and the slot of the same name runs once per row and fetches the columns by name. Each case
 * names its locales explicitly, so the machine's regional settings do not change the expected
 * texts. No state passes from one case to the next.
 */
#include "platform/RegionalForms.h"
#include "platform/Timer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using quorvin::platform::RegionalForms;

class RegionalFormsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void posixLocaleUsesTheFallbackForms_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QDateTime(QDate(2021, 11, 5), QTime(9, 8, 7))
                                 << "11/5/2021 9:08:07 AM";
        QTest::newRow("evening") << QDateTime(QDate(2022, 3, 14), QTime(22, 45, 30))
                                 << "3/14/2022 10:45:30 PM";
        // Noon is the edge of the 12-hour clock: hour 12 stays 12 and turns to PM, while 22 in the
        // row above becomes 10.
        QTest::newRow("noon") << QDateTime(QDate(2022, 12, 31), QTime(12, 0, 0))
                              << "12/31/2022 12:00:00 PM";
    }

    void posixLocaleUsesTheFallbackForms()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(RegionalForms(QLocale::c()).dateTime(moment), text);
    }

    void otherLocalesWidenTheYearAndDropTheZone()
    {
        const RegionalForms german(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.dateTime(QDateTime(QDate(2021, 11, 5), QTime(9, 8, 7))),
                 QStringLiteral("05.11.2021 09:08:07"));
        const RegionalForms american(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(american.dateTime(QDateTime(QDate(2021, 11, 5), QTime(9, 8, 7))),
                 QStringLiteral("11/5/2021 9:08:07 AM"));
    }

    // The forms are edited by hand-written loops; every locale Qt knows is checked against
    // the rule as a pattern: a lone "yy" widened, each run of t with its spaces one space.
    void everyLocaleGetsTheWidenedYearAndNoZone()
    {
        // The lookarounds keep a four-digit year as it is: "dd.MM.yy" becomes "dd.MM.yyyy", but
        // without them "yyyy" would be matched twice and grow to eight letters.
        const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                      QLocale::AnyTerritory);
        // Guards against a pass that proves nothing because the loop below had few or no locales
        // to visit.
        QVERIFY(locales.size() > 100);
        for (const QLocale &locale : locales) {
            // The C locale gets the fallback forms instead, which posixLocaleUsesTheFallbackForms
            // checks.
            if (locale.language() == QLocale::C)
                continue;
            const RegionalForms forms(locale);
            QString date = locale.dateFormat(QLocale::ShortFormat);
            date.replace(twoDigitYear, QStringLiteral("yyyy"));
            QCOMPARE(forms.dateFormat(), date);
            for (const auto &[form, kept] :
                 {std::pair{QLocale::LongFormat, forms.timeFormat()},
                  std::pair{QLocale::ShortFormat, forms.shortTimeFormat()}}) {
                QString time = locale.timeFormat(form);
                time.replace(zone, QStringLiteral(" "));
                // A zone at the end of the form leaves one space behind, as "HH:mm:ss t" gives
                // "HH:mm:ss ", so the expected text is trimmed.
                QCOMPARE(kept, time.trimmed());
            }
        }
    }

    void numbersArePlainDecimalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("whole") << 100.0 << "100"
                               << "100";
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("two decimals") << 66.66 << "66.66"
                                      << "66,66";
        QTest::newRow("one decimal") << 12.5 << "12.5"
                                     << "12,5";
        // 57.0 / 100.0 * 10000.0 falls just below 5700 in binary floating point, so int() cuts it
        // to 5699 and the value is 56.99, not 57.
        QTest::newRow("57 of 100 truncated")
            << double(int(57.0 / 100.0 * 10000.0)) / 100.0 << "56.99"
            << "56,99";
        QTest::newRow("5 of 6 truncated") << double(int(5.0 / 6.0 * 10000.0)) / 100.0 << "83.33"
                                          << "83,33";
    }

    void numbersArePlainDecimalText()
    {
        QFETCH(double, value);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(RegionalForms(QLocale::c()).numberText(value), point);
        QCOMPARE(RegionalForms(QLocale(QLocale::German, QLocale::Germany)).numberText(value),
                 comma);
    }

    void timerTicksOnlyWhileEnabled()
    {
        quorvin::platform::Timer timer(QStringLiteral("T"), 100, false);
        QSignalSpy ticks(&timer, &quorvin::platform::Timer::tick);
        QVERIFY(!timer.fire());
        timer.setEnabled(true);
        // The tick is emitted within fire() itself: the count is 1 before the event loop has run.
        QVERIFY(timer.fire());
        QCOMPARE(ticks.count(), 1);
        QVERIFY(ticks.wait(1000)); // a real tick arrives by itself
        timer.setEnabled(false);
        QVERIFY(!timer.fire());
    }
};

// A timer needs an event loop but no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(RegionalFormsTest)
#include "tst_regionalforms.moc"
