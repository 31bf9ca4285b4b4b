#pragma once

#include <QDateTime>

// The client's clock, aligned with the classroom server's.
class ZeqTime final
{
public:
    ZeqTime() = delete;

    static QDateTime getDateTime();
    static qint64 getSecsSinceEpoch();
};
