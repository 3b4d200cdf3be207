#pragma once

#include <QString>

#include <array>

namespace quorvin::testfiles {

// Four fields in a row: one line of a test file as its writers put it.
struct Record
{
    std::array<QString, 4> fields;

    const QString &operator[](int i) const { return fields[static_cast<size_t>(i)]; }
    QString &operator[](int i) { return fields[static_cast<size_t>(i)]; }

    // "BOT" in the first field marks a test's header.
    bool isHeader() const { return fields[0] == QLatin1String("BOT"); }
    // A test ends at the first record with "EOT" in any field.
    bool holdsEot() const;

    bool operator==(const Record &other) const = default;
};

} // namespace quorvin::testfiles
