/*
 * Answers both time queries from the shared SimClock, keeping them consistent.
 */
#include "zeqtime.h"

#include "simclock.h"

QDateTime ZeqTime::getDateTime()
{
    return SimClock::instance().now();
}

qint64 ZeqTime::getSecsSinceEpoch()
{
    return SimClock::instance().secsSinceEpoch();
}
