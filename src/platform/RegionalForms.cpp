#include "platform/RegionalForms.h"

#include <QRegularExpression>

namespace quorvin::platform {
namespace {

bool isPosixLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

QString widenYear(QString format)
{
    // A lone "yy" becomes "yyyy"; "yyyy" stays.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(twoDigitYear, QStringLiteral("yyyy"));
}

QString withoutTimeZone(QString format)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

} // namespace

RegionalForms::RegionalForms(const QLocale &locale) : m_locale(locale)
{
    if (isPosixLocale(locale)) {
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        m_dateFormat = QStringLiteral("M/d/yyyy");
        m_timeFormat = QStringLiteral("h:mm:ss AP");
        m_shortTimeFormat = QStringLiteral("h:mm AP");
        m_decimalPoint = QStringLiteral(".");
    } else {
        m_dateFormat = widenYear(locale.dateFormat(QLocale::ShortFormat));
        m_timeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
        m_shortTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::ShortFormat));
        m_decimalPoint = locale.decimalPoint();
    }
}

QString RegionalForms::shortDate(const QDate &date) const
{
    return m_locale.toString(date, m_dateFormat);
}

QString RegionalForms::timeWithSeconds(const QTime &time) const
{
    return m_locale.toString(time, m_timeFormat);
}

QString RegionalForms::dateTime(const QDateTime &moment) const
{
    return shortDate(moment.date()) + QLatin1Char(' ') + timeWithSeconds(moment.time());
}

QString RegionalForms::timeWithoutSeconds(const QTime &time) const
{
    return m_locale.toString(time, m_shortTimeFormat);
}

bool RegionalForms::timeEndsInDayHalf() const
{
    // Both marks are looked at: a locale may write one of them with more letters.
    for (const QTime &time : {QTime(9, 0), QTime(21, 0)}) {
        const QString text = timeWithSeconds(time);
        const QString mark = time.hour() < 12 ? m_locale.amText() : m_locale.pmText();
        if (mark.size() != 2 || !text.endsWith(mark) || text.size() < 3 ||
            !text.at(text.size() - 3).isSpace())
            return false;
    }
    return true;
}

QString RegionalForms::numberText(double value) const
{
    // Fifteen significant digits, as a double converts to text for display.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        text =
            QString::number(value, 'f', 15).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), m_decimalPoint);
    return text;
}

} // namespace quorvin::platform
