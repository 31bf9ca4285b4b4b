#include "moresettingoffer.h"

namespace {

constexpr int kGroupLeader = 3;

} // namespace

MoreSettingOffer MoreSettingOffer::of(const Roster::Person& person, bool inTeacherList,
                                      bool viewerTeacherLike, bool kickoutEnabled)
{
    MoreSettingOffer offer;
    offer.manages = !inTeacherList && person.manageState != 0
        && !(viewerTeacherLike && person.identity == kGroupLeader);
    offer.kickout = offer.manages && kickoutEnabled;
    return offer;
}

bool MoreSettingOffer::allows(MoreSettingType type) const
{
    switch (type) {
    case MoreSettingMic:
    case MoreSettingPrivateChat:
    case MoreSettingChat:
    case MoreSettingKickout:
        return manages;
    default:
        return false;
    }
}
