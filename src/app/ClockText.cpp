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

} // namespace quorvin::app
