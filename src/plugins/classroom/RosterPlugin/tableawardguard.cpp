#include "tableawardguard.h"

TableAwardGuard::TableAwardGuard(QObject* owner) : m_timer(owner)
{
    m_timer.setObjectName(QStringLiteral("awardGuard"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kAwardRepeatIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_awardEnabled = true; });
}

void TableAwardGuard::noteClick(quint64 uid)
{
    if (m_lastAwardUid != uid)
        m_awardEnabled = true;
}

bool TableAwardGuard::accept(quint64 uid)
{
    noteClick(uid);
    if (!m_awardEnabled)
        return false;
    m_awardEnabled = false;
    m_lastAwardUid = uid;
    // One timer for every member: it closes for the full interval after the
    // last accepted award, whoever was awarded before.
    m_timer.start(kAwardRepeatIntervalMs);
    return true;
}
