#pragma once

#include "platform/RegionalForms.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace quorvin::results {

// Reads a record's date-time text ("11-5-2021_9 08 07_AM") back into a date and time. The
// text was made from the writer's regional forms with "/" as "-", ":" as a blank and blanks
// as "_"; the same changes made to those forms give the form to read it with. Records
// collected from other machines may carry other forms: the program's fallback form and a
// few common day-first and year-first forms are tried after the user's own.
class StampReader
{
public:
    explicit StampReader(const platform::RegionalForms &forms);

    // The forms are always tried in their fixed order (the user's own first), so a text that
    // more than one form reads ("3-4-2021") is read alike wherever it stands: which attempt
    // came first must not depend on which records were read before it.
    std::optional<QDateTime> read(const QString &stampText) const;

private:
    struct Form
    {
        QLocale locale;
        QString format;
    };
    QList<Form> m_forms;
};

} // namespace quorvin::results
