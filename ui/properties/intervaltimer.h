#pragma once

#include <QObject>
#include <QTimer>

namespace velmora {

// The slideshow's timer: an enabled flag and an interval in milliseconds, each kept as set. It
// ticks only while it is enabled and its interval is above 0; an interval of 0 never ticks. A
// negative interval is refused and the one before stays. Setting the interval of a ticking timer
// starts its period afresh.
class IntervalTimer final : public QObject
{
    Q_OBJECT

public:
    explicit IntervalTimer(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(IntervalTimer)

    bool isEnabled() const;
    void setEnabled(bool enabled);
    int interval() const;
    // False, and nothing changes, for a negative interval.
    bool setInterval(int milliseconds);
    bool isTicking() const;

Q_SIGNALS:
    void timeout();
    // The timer starts or stops ticking, whichever of its settings made it.
    void tickingChanged(bool ticking);

private:
    void apply();

    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 0;
};

} // namespace velmora
