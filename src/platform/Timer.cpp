#include "platform/Timer.h"

namespace quorvin::platform {

Timer::Timer(const QString &name, int intervalMs, bool enabled, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void Timer::setInterval(int intervalMs)
{
    m_timer.setInterval(intervalMs); // restarts the count when running
}

bool Timer::fire()
{
    if (!m_enabled)
        return false;
    Q_EMIT tick();
    return true;
}

} // namespace quorvin::platform
