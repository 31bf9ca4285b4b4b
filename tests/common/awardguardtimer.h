#pragma once

// Driving a roster table's award guard without waiting for its timer.

#include <QMetaObject>
#include <QObject>
#include <QTimer>

class AwardGuardTimer final
{
public:
    explicit AwardGuardTimer(QObject* view)
        : m_timer(view->findChild<QTimer*>(QStringLiteral("awardGuard")))
    { }

    QTimer* timer() const { return m_timer; }
    bool isRunning() const { return m_timer && m_timer->isActive(); }
    // Stops time for the guard: it stays as it is until expire().
    void hold() { m_timer->stop(); }
    // The interval is over now.
    void expire()
    {
        m_timer->stop();
        QMetaObject::invokeMethod(m_timer, "timeout");
    }

private:
    QTimer* m_timer;
};
