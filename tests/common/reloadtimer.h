#pragma once

// The rosters' settle timer: a burst of group changes reloads once, a second
// after the last of them.

#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

inline QTimer* reloadTimer(const QObject& roster)
{
    const QList<QTimer*> timers
        = roster.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(timers.begin(), timers.end(),
                                    [](QTimer* t) { return t->interval() == 1000; });
    return found == timers.end() ? nullptr : *found;
}

// Waits until a reload under way has run; whether one has.
inline bool waitForReload(const QObject& roster)
{
    const QPointer<QTimer> timer = reloadTimer(roster);
    if (!timer || !timer->isActive())
        return false;
    return QTest::qWaitFor([&] { return !timer || !timer->isActive(); }, 10000);
}
