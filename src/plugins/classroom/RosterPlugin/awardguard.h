#pragma once

#include <QTimer>
#include <QtGlobal>

// Turns quick repeated award clicks on one member into one award: after an
// accepted award that member's next one waits for the interval, counted from
// the last accepted award. A click on another member's award reopens it.
class AwardGuard final
{
    Q_DISABLE_COPY(AwardGuard)
public:
    static constexpr int kIntervalMs = 250;

    // The timer is a child of owner named "awardGuard", so that tests can
    // drive it instead of waiting for it.
    explicit AwardGuard(QObject* owner);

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
