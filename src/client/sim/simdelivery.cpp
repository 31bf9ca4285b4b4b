#include "simdelivery.h"

#include "simreset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

namespace {

struct Pending
{
    qint64 dueMs;
    std::function<void()> delivery;
};

struct Connection
{
    std::deque<Pending> queue;
    int latencyMs = 0;
    bool answering = true;
    QElapsedTimer clock;
    QPointer<QTimer> timer; // child of the application: dies with it
};

Connection& connection()
{
    static Connection c;
    if (!c.clock.isValid())
        c.clock.start();
    return c;
}

void deliverDue();

// One timer, set to the first pending answer; without an application the
// answers wait for flush().
void rearm()
{
    Connection& c = connection();
    if (c.queue.empty())
        return;
    // The QPointer turns null when the application deletes its child, so a later application gets
    // a new timer.
    if (!c.timer) {
        if (!QCoreApplication::instance())
            return;
        c.timer = new QTimer(QCoreApplication::instance());
        c.timer->setSingleShot(true);
        c.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(c.timer, &QTimer::timeout, c.timer, &deliverDue);
    }
    const qint64 wait = qMax<qint64>(c.queue.front().dueMs - c.clock.elapsed(), 0);
    // Restarted only when idle or set to fire later than the front entry needs.
    if (!c.timer->isActive() || c.timer->remainingTime() > wait)
        c.timer->start(int(wait));
}

void deliverDue()
{
    Connection& c = connection();
    while (!c.queue.empty() && c.queue.front().dueMs <= c.clock.elapsed()) {
        // Taken off the queue before it runs, because the callback may itself queue, flush or
        // clear.
        Pending next = std::move(c.queue.front());
        c.queue.pop_front();
        next.delivery();
    }
    // A timer may fire a little early; never leave an answer behind.
    rearm();
}

void enqueue(std::function<void()> delivery)
{
    Connection& c = connection();
    c.queue.push_back({c.clock.elapsed() + c.latencyMs, std::move(delivery)});
    rearm();
}

const SimResetHook s_reset(
    [] {
        SimDelivery::clear();
        SimDelivery::setLatency(0);
        SimDelivery::setAnswering(true);
    },
    SimResetHook::DestroyObjects);

} // namespace

namespace SimDelivery {

void answer(std::function<void()> delivery)
{
    if (connection().answering)
        enqueue(std::move(delivery));
}

void send(std::function<void()> delivery)
{
    enqueue(std::move(delivery));
}

void setLatency(int ms)
{
    connection().latencyMs = qMax(ms, 0);
}

int latency()
{
    return connection().latencyMs;
}

void setAnswering(bool on)
{
    connection().answering = on;
}

bool answering()
{
    return connection().answering;
}

void flush()
{
    Connection& c = connection();
    // Ignores due times and also runs whatever the callbacks add meanwhile.
    while (!c.queue.empty()) {
        Pending next = std::move(c.queue.front());
        c.queue.pop_front();
        next.delivery();
    }
}

// The oldest pending delivery alone, due or not; false when none waits.
bool deliverNext()
{
    Connection& c = connection();
    if (c.queue.empty())
        return false;
    Pending next = std::move(c.queue.front());
    c.queue.pop_front();
    next.delivery();
    rearm();
    return true;
}

int pending()
{
    return int(connection().queue.size());
}

void clear()
{
    connection().queue.clear();
}

} // namespace SimDelivery
