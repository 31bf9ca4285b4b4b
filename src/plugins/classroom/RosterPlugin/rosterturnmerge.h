#pragma once

#include <QObject>

#include <functional>

// Runs a job once, after the event-loop turn in which it was asked for,
// however often it was asked for in that turn: the client announces a burst
// of arrivals one by one.
class RosterTurnMerge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTurnMerge)
public:
    RosterTurnMerge(std::function<void()> job, QObject* parent);
    ~RosterTurnMerge() override;

    void request();
    // What was asked is covered already, by a full load say.
    void cancel() { m_pending = false; }
    bool isPending() const { return m_pending; }

private:
    void run();

    std::function<void()> m_job;
    bool m_pending = false;
    bool m_posted = false;
};
