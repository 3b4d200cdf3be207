#include "app/ClockText.h"

#include "platform/Services.h"

namespace quorvin::app {

QString currentDateTimeText()
{
    const auto &services = platform::services();
    return services.regional->dateTime(services.clock->now());
}

QString clockCaption(const QString &stampText)
{
    const qsizetype keep = stampText.size() - 6;
    if (keep < 0)
        return QString();
    return stampText.left(keep) + stampText.right(3);
}

QString clockCaption(const platform::RegionalForms &forms, const QDateTime &moment)
{
    if (forms.timeEndsInDayHalf())
        return clockCaption(forms.dateTime(moment));
    return forms.shortDate(moment.date()) + QLatin1Char(' ') +
           forms.timeWithoutSeconds(moment.time());
}

} // namespace quorvin::app
