/*
 * Keeps one list of calls in the order they were appended, stamping each with a rising sequence
 * number and the simulated time. Lookups by name scan that list and return copies, so a caller's
 * result stays valid when the log changes later.
 */
#include "commandlog.h"

#include "simclock.h"
#include "simreset.h"

#include <QDebug>

CommandLog& CommandLog::instance()
{
    static CommandLog log;
    return log;
}

static const SimResetHook s_resetLog([] { CommandLog::instance().clear(); });

void CommandLog::append(const QString& name, const QVariantList& arguments)
{
    m_commands.append({m_nextSequence++, SimClock::instance().now(), name, arguments});
}

QVector<LoggedCommand> CommandLog::commandsNamed(const QString& name) const
{
    QVector<LoggedCommand> found;
    for (const LoggedCommand& c : m_commands) {
        if (c.name == name)
            found.append(c);
    }
    return found;
}

int CommandLog::count(const QString& name) const
{
    int n = 0;
    for (const LoggedCommand& c : m_commands)
        n += c.name == name;
    return n;
}

LoggedCommand CommandLog::last(const QString& name) const
{
    for (auto it = m_commands.crbegin(); it != m_commands.crend(); ++it) {
        if (it->name == name)
            return *it;
    }
    return {};
}

QVector<LoggedCommand> CommandLog::take()
{
    // Swapping with an empty vector empties the log but leaves m_nextSequence alone, so records
    // added after take() carry on the numbering. clear() is what restarts it at 1.
    QVector<LoggedCommand> taken;
    taken.swap(m_commands);
    return taken;
}

void CommandLog::clear()
{
    m_commands.clear();
    m_nextSequence = 1;
}

QString CommandLog::describe() const
{
    QString text;
    QDebug dbg(&text);
    dbg.nospace();
    for (const LoggedCommand& c : m_commands)
        dbg << "\n  #" << c.sequence << ' ' << c.name << ' ' << c.arguments;
    return text.isEmpty() ? QStringLiteral("(no commands)") : text;
}
