#pragma once

#include <QDateTime>
#include <QMap>
#include <QtGlobal>

// Refuses a second award click on the same member that comes too soon after
// the last award sent to him, on the client's clock: a double click awards
// once, quick clicks on two members award both.
class WindowAwardGuard final
{
public:
    enum class TimeQuoting { Quoted, Plain };
    explicit WindowAwardGuard(TimeQuoting quoting)
        : m_quoting(quoting)
    {
    }

    // Logs the refusal. A first click, the same millisecond and a clock set
    // back are no repeated click.
    bool refuses(quint64 uid, const QDateTime& now) const;
    void sent(quint64 uid, const QDateTime& now) { m_lastSent.insert(uid, now); }
    void forget(quint64 uid) { m_lastSent.remove(uid); }
    void clear() { m_lastSent.clear(); }
    int size() const { return m_lastSent.size(); }

private:
    TimeQuoting m_quoting;
    QMap<quint64, QDateTime> m_lastSent;
};
