#pragma once

#include "stagestudent.h"

#include <QVector>

// Replace-on-stage: off-stage students of the local group come up, each in
// the place of one whose videos are both on top, and the stage never takes
// more students than the class allows.
struct StageReplacement
{
    struct Move
    {
        quint64 uid = 0;
        bool up = false;
    };
    // In the order they go to the engine: each leaver just before the one
    // who takes his place.
    QVector<Move> moves;

    // students: every online student of the class, in the engine's stage
    // order (who waited or sat longest first). Group leaders and other groups
    // neither come nor go, but their seats count against the limit; a limit
    // of 0 or below lets nobody up.
    static StageReplacement of(const QVector<StageStudent>& students, quint8 group, int limit);
};
