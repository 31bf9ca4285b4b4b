#pragma once

#include "rosternewtypes.h"
#include "rosterperson.h"

// What the per-member pop-up offers on a member, from his record as it
// stands: its fill and its choices read the same rule, so that a choice made
// on a pop-up older than the member's standing does not act.
struct MoreSettingOffer
{
    // The user may act on him: mute, private chat, chat ban, kick-out.
    bool manages = false;
    // Manages him, and the class lets members be removed.
    bool kickout = false;

    // A teacher's pop-up, or one over a member outside the user's authority,
    // only shows his state; a teacher-like user does not act on a group
    // leader, who acts inside his own group.
    static MoreSettingOffer of(const Roster::Person& person, bool inTeacherList,
                               bool viewerTeacherLike, bool kickoutEnabled);

    // Whether a choice of that type acts on him.
    bool allows(MoreSettingType type) const;
};
