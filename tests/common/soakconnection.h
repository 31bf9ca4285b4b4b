#pragma once

// Whether a dropped connection has left the roster's lists empty. A drop
// raised on the proxy's thread, or inside a nested event loop (a dialog's),
// reaches the roster as a posted call: a reload the roster saw before that
// call lands is undone by it, and only a reload after it shows the class.

#include "clientsim.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

class SoakConnection
{
public:
    // Drops the connection. A drop raised at the top level on the caller's
    // thread lands at once; any other lands with the next posted calls.
    void drop(ClientSim::RaiseThread where)
    {
        const bool posted
            = where == ClientSim::ProxyThread || QThread::currentThread()->loopLevel() > 0;
        ClientSim::raiseAccessDisconnected(where);
        m_emptied = true;
        if (!posted)
            return;
        // Posted after the drop's own call, so it runs once that has landed.
        ++m_inFlight;
        QMetaObject::invokeMethod(
            &m_markers,
            [this, roster = m_roster] {
                if (roster != m_roster)
                    return;
                --m_inFlight;
                m_emptied = true;
            },
            Qt::QueuedConnection);
    }

    // A reload that reaches the roster after everything sent so far: it shows
    // the class again, unless a drop still on its way undoes it.
    void reloaded()
    {
        if (m_inFlight == 0)
            m_emptied = false;
    }

    // A new roster loads the class; drops posted to the old one die with it.
    void rebuilt()
    {
        ++m_roster;
        m_inFlight = 0;
        m_emptied = false;
    }

    bool emptied() const { return m_emptied; }

private:
    QObject m_markers;
    int m_inFlight = 0;
    bool m_emptied = false;
    quint64 m_roster = 0;
};
