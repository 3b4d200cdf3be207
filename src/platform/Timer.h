#pragma once

#include <QObject>
#include <QTimer>

namespace quorvin::platform {

// An interval timer with the Enabled and Interval of the program's windows. Enabling a timer
// that already runs leaves its count alone; tests call fire() to deliver a tick at once.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(const QString &name, int intervalMs, bool enabled, QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    void setInterval(int intervalMs);

    // Delivers one tick now, as if the interval had passed; does nothing while disabled.
    // Returns whether a tick was delivered.
    bool fire();

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
    bool m_enabled = false;
};

} // namespace quorvin::platform
