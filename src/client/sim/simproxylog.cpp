/*
 * Guards one list of log lines with a mutex, so appending, copying and clearing cannot overlap,
 * and empties it on each simulation reset.
 */
#include "simproxylog.h"

#include "simreset.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& mutex()
{
    static QMutex m;
    return m;
}

QStringList& storage()
{
    static QStringList lines;
    return lines;
}

const SimResetHook s_reset([] { SimProxyLog::clear(); });
} // namespace

void SimProxyLog::append(const QString& line)
{
    QMutexLocker locker(&mutex());
    storage().append(line);
}

QStringList SimProxyLog::lines()
{
    QMutexLocker locker(&mutex());
    return storage();
}

void SimProxyLog::clear()
{
    QMutexLocker locker(&mutex());
    storage().clear();
}
