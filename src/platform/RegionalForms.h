#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace quorvin::platform {

// The user's forms for dates, times and numbers. Under the C or POSIX locale, which offers
// none, dates are month/day/year without leading zeros and times h:mm:ss AM/PM.
class RegionalForms
{
public:
    explicit RegionalForms(const QLocale &locale = QLocale::system());

    // Short date with the year widened to four digits: "11/5/2021".
    QString shortDate(const QDate &date) const;
    // Time with seconds and no time-zone field: "9:08:07 AM".
    QString timeWithSeconds(const QTime &time) const;
    // Date, one blank, time: "11/5/2021 9:08:07 AM".
    QString dateTime(const QDateTime &moment) const;
    // Hours and minutes in the locale's short time form: "15:13", "3:13 PM".
    QString timeWithoutSeconds(const QTime &time) const;
    // Whether the time with seconds ends in a blank and a two-letter day-half mark ("AM").
    bool timeEndsInDayHalf() const;
    // Shortest plain decimal text of a number with the locale's decimal separator:
    // 100, 66.66, 12.5, 0.
    QString numberText(double value) const;

    const QLocale &locale() const { return m_locale; }
    // The forms above as QLocale format strings, for reading such texts back.
    const QString &dateFormat() const { return m_dateFormat; }
    const QString &timeFormat() const { return m_timeFormat; }
    const QString &shortTimeFormat() const { return m_shortTimeFormat; }

private:
    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
    QString m_shortTimeFormat;
    QString m_decimalPoint;
};

} // namespace quorvin::platform
