#pragma once

#include <QDateTime>

namespace quorvin::platform {

// The local date and time. Tests put a fixed clock in its place.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

} // namespace quorvin::platform
