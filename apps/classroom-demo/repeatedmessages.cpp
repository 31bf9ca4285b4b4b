#include "repeatedmessages.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QString>
#include <QVector>

#include <cstdio>

namespace {

using Key = QPair<int, QString>; // the message's type and text

// Messages may come from any thread.
struct Seen
{
    QMutex mutex;
    QHash<Key, int> counts;
    QVector<Key> order; // first seen first
    QtMessageHandler previous = nullptr;
};

Seen& seen()
{
    static Seen s;
    return s;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Seen& s = seen();
    QtMessageHandler pass = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        int& count = s.counts[Key(int(type), message)];
        if (++count == 1) {
            s.order.append(Key(int(type), message));
            pass = s.previous;
        }
    }
    // A fatal message ends the program: it always shows.
    if (type == QtFatalMsg)
        pass = seen().previous;
    if (pass)
        pass(type, context, message);
}

} // namespace

RepeatedMessages::RepeatedMessages()
{
    QtMessageHandler previous = qInstallMessageHandler(handle);
    QMutexLocker lock(&seen().mutex);
    seen().previous = previous;
}

RepeatedMessages::~RepeatedMessages()
{
    Seen& s = seen();
    qInstallMessageHandler(s.previous);
    QMutexLocker lock(&s.mutex);
    bool any = false;
    for (const Key& key : qAsConst(s.order)) {
        const int count = s.counts.value(key);
        if (count < 2)
            continue;
        if (!any) {
            std::fputs("classroom-demo: these messages repeated and were shown only once:\n",
                       stderr);
            any = true;
        }
        std::fprintf(stderr, "  %d times: %s\n", count, qPrintable(key.second));
    }
    std::fflush(stderr);
    s.counts.clear();
    s.order.clear();
}
