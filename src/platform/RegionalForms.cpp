#include "platform/RegionalForms.h"

#include <QRegularExpression>

namespace quorvin::platform {
namespace {

bool isPosixLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// The forms are read at start, so they are edited by plain loops: the first match of a
// regular expression compiles it and maps its machine code.

// The length of the run of `letter` that starts at `at`.
qsizetype runOf(const QString &text, qsizetype at, QChar letter)
{
    qsizetype end = at;
    while (end < text.size() && text.at(end) == letter)
        ++end;
    return end - at;
}

QString widenYear(const QString &format)
{
    // A lone "yy" becomes "yyyy"; "yyyy" (or any other run of y) stays.
    QString widened;
    widened.reserve(format.size() + 2);
    for (qsizetype at = 0; at < format.size();) {
        const qsizetype run = runOf(format, at, QLatin1Char('y'));
        if (run == 0) {
            widened += format.at(at++);
            continue;
        }
        widened += run == 2 ? QStringLiteral("yyyy") : format.mid(at, run);
        at += run;
    }
    return widened;
}

QString withoutTimeZone(const QString &format)
{
    // Each run of t, with the spaces around it, becomes one space.
    QString kept;
    kept.reserve(format.size());
    for (qsizetype at = 0; at < format.size();) {
        qsizetype end = at;
        while (end < format.size() && format.at(end).isSpace())
            ++end;
        const qsizetype zone = runOf(format, end, QLatin1Char('t'));
        if (zone == 0) {
            kept += format.mid(at, end - at + (end < format.size() ? 1 : 0));
            at = end + 1;
            continue;
        }
        end += zone;
        while (end < format.size() && format.at(end).isSpace())
            ++end;
        kept += QLatin1Char(' ');
        at = end;
    }
    return kept.trimmed();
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
