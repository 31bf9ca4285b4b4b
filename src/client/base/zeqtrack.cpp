/*
 * Turns each tracking call into a CommandLog entry holding the event name and its parameters.
 */
#include "zeqtrack.h"

#include "commandlog.h"

ZeqTrack* ZeqTrack::instance()
{
    static ZeqTrack tracker;
    return &tracker;
}

void ZeqTrack::track(const QString& event, const QMap<QString, QVariant>& params)
{
    CommandLog::instance().append(QStringLiteral("ZeqTrack::track"), {event, QVariant(params)});
}
