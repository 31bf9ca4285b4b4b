#pragma once

#include <QtGlobal>

// Orders members by the time of their last move onto or off the stage (never
// moved first), then by uid: who waited or sat longest comes first.
struct DownStageEarlier
{
    bool operator()(quint64 left, quint64 right) const;
};
