#include "results/StampReading.h"

#include "results/RecordText.h"

namespace quorvin::results {

StampReader::StampReader(const platform::RegionalForms &forms)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto add = [this](const QLocale &locale, const QString &dateTimeFormat) {
        // The stamp's own rules applied to the format: its separators change alike, and
        // format letters are left as they are.
        const QString format = stampTextOf(dateTimeFormat);
        for (const Form &known : m_forms) {
            if (known.format == format && known.locale == locale)
                return;
        }
        m_forms.append({locale, format});
    };
    add(forms.locale(), forms.dateFormat() + QLatin1Char(' ') + forms.timeFormat());
    add(english, QStringLiteral("M/d/yyyy h:mm:ss AP"));
    add(english, QStringLiteral("d/M/yyyy H:mm:ss"));
    add(english, QStringLiteral("d.M.yyyy H:mm:ss"));
    add(english, QStringLiteral("yyyy-M-d H:mm:ss"));
}

std::optional<QDateTime> StampReader::read(const QString &stampText) const
{
    if (stampText.isEmpty())
        return std::nullopt;
    for (const Form &form : m_forms) {
        const QDateTime moment = form.locale.toDateTime(stampText, form.format);
        if (moment.isValid())
            return moment;
    }
    return std::nullopt;
}

} // namespace quorvin::results
