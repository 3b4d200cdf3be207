#pragma once

#include <QDateTime>
#include <QString>

namespace quorvin::platform {
class RegionalForms;
}

namespace quorvin::app {

// The current date and time as the clock label and the records read them: the short date,
// one blank, the time with seconds ("3/14/2022 10:45:30 PM").
QString currentDateTimeText();

// The clock label's caption: the text without its last six characters but the last three,
// which drops the seconds of "h:mm:ss AM" ("3/14/2022 10:45:30 PM" -> "3/14/2022 10:45 PM").
// Empty when the text is shorter than six characters.
QString clockCaption(const QString &stampText);

// The clock label's caption for a moment. Where the time form ends in a day-half mark the
// rule above applies to the date-time text; other time forms (24-hour clocks, where the rule
// would keep the hours and the seconds) show the short date and the hours and minutes
// ("13.12.2026 15:13").
QString clockCaption(const platform::RegionalForms &forms, const QDateTime &moment);

} // namespace quorvin::app
