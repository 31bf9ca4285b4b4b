#pragma once

#include "rosterperson.h"

#include <tuple>

namespace Roster {

// Whether two records of one member read alike in every field: a pass that
// builds records anew stores and repaints only those that changed. The
// avatar is left out: a picture is rendered from the uid as it is painted, and
// an equal one is not an identical pixmap.
inline bool sameState(const Person& a, const Person& b)
{
    const auto fields = [](const Person& p) {
        return std::tie(p.uid, p.online, p.name, p.identity, p.onStage, p.authorized,
                        p.microphone, p.camera, p.device, p.secondDevice, p.awardCount,
                        p.handsUp, p.canChat, p.manageState, p.sameGroup, p.stageCount, p.muted,
                        p.latinName);
    };
    return fields(a) == fields(b);
}

} // namespace Roster
