#pragma once

#include "awardrepeatinterval.h"

#include <QTimer>
#include <QtGlobal>

// The table view's guard, on a timer: turns quick repeated award clicks on one
// member into one award. After an accepted award that member's next one waits
// for the interval, counted from the last accepted award; a click on another
// member's award reopens it.
class TableAwardGuard final
{
    Q_DISABLE_COPY(TableAwardGuard)
public:
    // The timer is a child of owner named "awardGuard", so that tests can
    // drive it instead of waiting for it.
    explicit TableAwardGuard(QObject* owner);

    // Reopens the guard when uid is not the member it closed for, whether or
    // not that member's award is then allowed.
    void noteClick(quint64 uid);
    // Whether uid's award goes through; closes the guard for uid if it does.
    bool accept(quint64 uid);

private:
    QTimer m_timer;
    bool m_awardEnabled = true;
    quint64 m_lastAwardUid = 0;
};
