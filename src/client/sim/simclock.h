#pragma once

#include <QDateTime>

// The simulation's clock, read by the client's server-aligned time. It follows
// the system clock until a test fixes it; then only the test moves it.
class SimClock final
{
public:
    static SimClock& instance();

    QDateTime now() const;
    qint64 secsSinceEpoch() const { return now().toSecsSinceEpoch(); }

    void setNow(const QDateTime& now);
    void advance(qint64 ms);
    // Server time ahead of (or behind) the system clock while not fixed.
    void setOffset(qint64 ms) { m_offsetMs = ms; }
    void useSystemTime();
    bool isFixed() const { return m_fixed; }

private:
    SimClock() = default;
    bool m_fixed = false;
    QDateTime m_fixedNow;
    qint64 m_offsetMs = 0;
};
