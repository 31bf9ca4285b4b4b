/*
 * Serves either a fixed time or the system's UTC time plus an offset, and registers a reset hook
 * that drops both.
 */
#include "simclock.h"

#include "simreset.h"

SimClock& SimClock::instance()
{
    static SimClock clock;
    return clock;
}

static const SimResetHook s_resetClock([] { SimClock::instance().useSystemTime(); });

QDateTime SimClock::now() const
{
    if (m_fixed)
        return m_fixedNow;
    return QDateTime::currentDateTimeUtc().addMSecs(m_offsetMs);
}

void SimClock::setNow(const QDateTime& now)
{
    m_fixed = true;
    m_fixedNow = now;
}

void SimClock::advance(qint64 ms)
{
    // Unfixed, the step goes into the offset and time keeps running from there.
    if (m_fixed)
        m_fixedNow = m_fixedNow.addMSecs(ms);
    else
        m_offsetMs += ms;
}

void SimClock::useSystemTime()
{
    m_fixed = false;
    m_fixedNow = {};
    m_offsetMs = 0;
}
