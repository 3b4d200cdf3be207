#pragma once

#include <QString>

namespace quorvin::app {

// The current date and time as the clock label and the records read them: the short date,
// one blank, the time with seconds ("3/14/2022 10:45:30 PM").
QString currentDateTimeText();

// The clock label's caption: the text without its last six characters but the last three,
// which drops the seconds of "h:mm:ss AM" ("3/14/2022 10:45:30 PM" -> "3/14/2022 10:45 PM").
// Empty when the text is shorter than six characters.
QString clockCaption(const QString &stampText);

} // namespace quorvin::app
