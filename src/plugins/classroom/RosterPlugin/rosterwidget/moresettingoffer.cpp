#include "moresettingoffer.h"

MoreSettingOffer MoreSettingOffer::of(const Roster::Person& person, bool inTeacherList,
                                      bool viewerTeacherLike, bool kickoutEnabled)
{
    MoreSettingOffer offer;
    offer.manages = !inTeacherList && person.manageState != Roster::AuthorityNone
        && !(viewerTeacherLike && person.identity == Roster::IdentityLeader);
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
