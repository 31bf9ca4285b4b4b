/*
 * Keeps at most one queued run() on its way, however many requests arrive.
 */
#include "rosterturnmerge.h"

#include <utility>

RosterTurnMerge::RosterTurnMerge(std::function<void()> job, QObject* parent)
    : QObject(parent), m_job(std::move(job))
{ }

RosterTurnMerge::~RosterTurnMerge() = default;

void RosterTurnMerge::request()
{
    m_pending = true;
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(this, &RosterTurnMerge::run, Qt::QueuedConnection);
}

void RosterTurnMerge::run()
{
    m_posted = false;
    if (!m_pending)
        return;
    // Cleared before the job runs, so a request made by the job itself is kept.
    m_pending = false;
    m_job();
}
