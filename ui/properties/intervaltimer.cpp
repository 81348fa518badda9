#include "intervaltimer.h"

namespace velmora {

IntervalTimer::IntervalTimer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::timeout);
}

bool IntervalTimer::isEnabled() const { return m_enabled; }

void IntervalTimer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    apply();
}

int IntervalTimer::interval() const { return m_interval; }

bool IntervalTimer::setInterval(int milliseconds)
{
    if (milliseconds < 0)
        return false;
    m_interval = milliseconds;
    apply();
    return true;
}

bool IntervalTimer::isTicking() const { return m_timer.isActive(); }

// A QTimer of interval 0 would fire at every pass of the event loop; here 0 means stopped.
void IntervalTimer::apply()
{
    const bool was = m_timer.isActive();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
    if (m_timer.isActive() != was)
        Q_EMIT tickingChanged(m_timer.isActive());
}

} // namespace velmora
