/*
 * Declares a single shared tracker, reached through instance() because its constructor is private.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The client's usage tracking service.
class ZeqTrack final
{
public:
    static ZeqTrack* instance();

    void track(const QString& event, const QMap<QString, QVariant>& params);

private:
    ZeqTrack() = default;
};
