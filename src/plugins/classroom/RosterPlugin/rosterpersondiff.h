#pragma once

#include "rosterdatarole.h"
#include "rosterperson.h"

// Which fields two records of one member read otherwise in: a pass that
// rebuilds records stores and repaints only what changed.
namespace Roster {

// A bit per field: (1u << role) for the fields a PersonDataRole names, and
// these for the rest.
enum FieldBit : unsigned {
    IdentityField = 1u << 14,
    StandingField = 1u << 15, // the same group and the authority over him
    MutedField = 1u << 16,
    LatinNameField = 1u << 17,
};

constexpr unsigned fieldBit(PersonDataRole role)
{
    return 1u << unsigned(role);
}

// The avatar is left out: a picture is rendered from the member's uid, and
// an equal one is not an identical pixmap.
inline unsigned differingFields(const Person& a, const Person& b)
{
    unsigned fields = 0;
    const auto mark = [&fields](bool differs, unsigned bit) {
        if (differs)
            fields |= bit;
    };
    mark(a.online != b.online, fieldBit(PersonOnline));
    mark(a.name != b.name, fieldBit(PersonName));
    mark(a.onStage != b.onStage, fieldBit(PersonOnStage));
    mark(a.authorized != b.authorized, fieldBit(PersonAuthorized));
    mark(a.microphone != b.microphone, fieldBit(PersonMicrophone));
    mark(a.camera != b.camera, fieldBit(PersonCamera));
    mark(a.device != b.device, fieldBit(PersonDevice));
    mark(a.awardCount != b.awardCount, fieldBit(PersonAwardCount));
    mark(a.handsUp != b.handsUp, fieldBit(PersonHandsUp));
    mark(a.canChat != b.canChat, fieldBit(PersonCanChat));
    mark(a.stageCount != b.stageCount, fieldBit(PersonStageCount));
    mark(a.secondDevice != b.secondDevice, fieldBit(PersonSecondDevice));
    mark(a.identity != b.identity, IdentityField);
    mark(a.sameGroup != b.sameGroup || a.manageState != b.manageState, StandingField);
    mark(a.muted != b.muted, MutedField);
    mark(a.latinName != b.latinName, LatinNameField);
    return fields;
}

} // namespace Roster
