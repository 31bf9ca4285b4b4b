/*
 * Turns roster records into text, makes altered copies of them and looks for differences between
 * two of them. A test can pair a stored record with an incoming one from changedEverywhere, let
 * withField work out what a change of one role should leave, and compare the two as describePerson
 * texts. staleField instead takes a bit mask, so that a test can leave out fields it does not
 * expect to be current. The functions share no state and leave their arguments alone, but each
 * lists the fields by hand, so a field added to the record has to be added in each place.
 */
#pragma once

// Test helpers for roster records; header-only, since they need the product's
// record header, which only the tests that link the product can see.

#include "rosterdatarole.h"
#include "rosterperson.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

// Every field of a record, one text, so that a comparison shows the field
// that differs.
inline QString describePerson(const Roster::Person& p)
{
    // Each field has its own arg() call, so a name that contains "%1" is not filled in by a later
    // one. The avatar is told by its cache key: copies of one pixmap compare equal, while two
    // pixmaps painted alike do not.
    return QStringList {
        QStringLiteral("uid=%1").arg(p.uid),
        QStringLiteral("online=%1").arg(p.online),
        QStringLiteral("name=\"%1\"").arg(p.name),
        QStringLiteral("avatar=%1").arg(p.avatar.cacheKey()),
        QStringLiteral("identity=%1").arg(p.identity),
        QStringLiteral("onStage=%1").arg(p.onStage),
        QStringLiteral("authorized=%1").arg(p.authorized),
        QStringLiteral("microphone=%1").arg(int(p.microphone)),
        QStringLiteral("camera=%1").arg(int(p.camera)),
        QStringLiteral("device=%1").arg(int(p.device)),
        QStringLiteral("secondDevice=%1").arg(int(p.secondDevice)),
        QStringLiteral("awardCount=%1").arg(p.awardCount),
        QStringLiteral("handsUp=%1").arg(p.handsUp),
        QStringLiteral("canChat=%1").arg(p.canChat),
        QStringLiteral("manageState=%1").arg(p.manageState),
        QStringLiteral("sameGroup=%1").arg(p.sameGroup),
        QStringLiteral("stageCount=%1").arg(p.stageCount),
        QStringLiteral("muted=%1").arg(p.muted),
        QStringLiteral("latinName=\"%1\"").arg(p.latinName),
    }
        .join(QLatin1Char(' '));
}

// The same member with every other field changed, the online state kept.
inline Roster::Person changedEverywhere(const Roster::Person& p)
{
    // The copy carries over uid and online, the two fields not assigned below.
    Roster::Person c = p;
    c.name = p.name + QStringLiteral(" (new)");
    // A newly made pixmap has a cache key of its own, so describePerson shows the change even if
    // the old avatar was also a red square.
    c.avatar = QPixmap(2, 2);
    c.avatar.fill(Qt::red);
    // One step round the values 0 to 3 gives a different value that is still in range: 2 becomes
    // 3, and 3 becomes 0.
    c.identity = (p.identity + 1) % 4;
    c.onStage = !p.onStage;
    c.authorized = !p.authorized;
    c.microphone = Roster::Microphone((int(p.microphone) + 1) % 3);
    // Whatever is not CameraOn turns to CameraOn, so the result differs from any earlier state.
    c.camera = p.camera == Roster::CameraOn ? Roster::CameraOff : Roster::CameraOn;
    c.device = Roster::Device((int(p.device) + 1) % 7);
    c.secondDevice = p.secondDevice == Roster::DeviceNone ? Roster::DeviceIpad : Roster::DeviceNone;
    c.awardCount = p.awardCount + 5;
    c.handsUp = !p.handsUp;
    c.canChat = !p.canChat;
    c.manageState = (p.manageState + 1) % 3;
    c.sameGroup = !p.sameGroup;
    c.stageCount = p.stageCount + 3;
    c.muted = !p.muted;
    c.latinName = p.latinName + QStringLiteral(" new");
    return c;
}

// The stored record after a change of one field: the named field taken from
// the incoming record, every other field kept.
inline Roster::Person withField(Roster::Person stored, const Roster::Person& incoming, int role)
{
    // The stored record came in by value, so the assignments change a copy and the caller's record
    // stays as it was.
    switch (role) {
    case PersonOnline:
        stored.online = incoming.online;
        break;
    case PersonName:
        // Only the displayed name moves; latinName keeps its stored value even if the incoming one
        // differs.
        stored.name = incoming.name;
        break;
    case PersonOnStage:
        stored.onStage = incoming.onStage;
        break;
    case PersonAuthorized:
        stored.authorized = incoming.authorized;
        break;
    case PersonMicrophone:
        stored.microphone = incoming.microphone;
        break;
    case PersonCamera:
        stored.camera = incoming.camera;
        break;
    case PersonDevice:
        stored.device = incoming.device;
        break;
    case PersonAwardCount:
        stored.awardCount = incoming.awardCount;
        break;
    case PersonHandsUp:
        stored.handsUp = incoming.handsUp;
        break;
    case PersonCanChat:
        stored.canChat = incoming.canChat;
        break;
    case PersonStageCount:
        stored.stageCount = incoming.stageCount;
        break;
    case PersonSecondDevice:
        stored.secondDevice = incoming.secondDevice;
        break;
    case PersonAvatar:
        stored.avatar = incoming.avatar;
        break;
    // A role without a case gives the stored record back unchanged. Identity, manageState,
    // sameGroup, muted and latinName have no case, so a difference in them does not come through.
    default:
        break;
    }
    return stored;
}

// The fields staleField compares, as bits.
namespace PersonField {
// Unscoped and unsigned, so that fields combine with | and pass as the mask without a cast.
enum : unsigned {
    Online = 1u << 0,
    Name = 1u << 1,
    LatinName = 1u << 2,
    Identity = 1u << 3,
    OnStage = 1u << 4,
    Microphone = 1u << 5,
    Muted = 1u << 6,
    Camera = 1u << 7,
    Device = 1u << 8,
    SecondDevice = 1u << 9,
    AwardCount = 1u << 10,
    HandsUp = 1u << 11,
    StageCount = 1u << 12,
    SameGroup = 1u << 13,
    ManageState = 1u << 14,
    Authorized = 1u << 15,
    CanChat = 1u << 16,
    // Bits 0 to 16 set, 0x1FFFF; one more field at bit 17 needs the shift raised to 18, or the
    // default mask leaves it out.
    All = (1u << 17) - 1,
};
} // namespace PersonField

// The first of the given fields shown that a fresh record has otherwise, or
// null. Authorisation and chat bans reach only the members who are online.
inline const char* staleField(const Roster::Person& shown, const Roster::Person& fresh,
                              unsigned fields = PersonField::All)
{
    using namespace PersonField;
    // Every comparison is made here, before the mask is looked at. The uid and the avatar are not
    // among them, so records of two different members can pass as equal. The online state that
    // guards the last two rows is the shown record's.
    const struct
    {
        unsigned field;
        // A string literal, so the pointer returned stays valid after this local table is gone.
        const char* name;
        bool differs;
    } checks[] = {
        {Online, "online", shown.online != fresh.online},
        {Name, "name", shown.name != fresh.name},
        {LatinName, "latin name", shown.latinName != fresh.latinName},
        {Identity, "identity", shown.identity != fresh.identity},
        {OnStage, "stage", shown.onStage != fresh.onStage},
        {Microphone, "microphone", shown.microphone != fresh.microphone},
        {Muted, "muted", shown.muted != fresh.muted},
        {Camera, "camera", shown.camera != fresh.camera},
        {Device, "device", shown.device != fresh.device},
        {SecondDevice, "second device", shown.secondDevice != fresh.secondDevice},
        {AwardCount, "award count", shown.awardCount != fresh.awardCount},
        {HandsUp, "hand", shown.handsUp != fresh.handsUp},
        {StageCount, "stage count", shown.stageCount != fresh.stageCount},
        {SameGroup, "same group", shown.sameGroup != fresh.sameGroup},
        {ManageState, "authority", shown.manageState != fresh.manageState},
        {Authorized, "authorisation", shown.online && shown.authorized != fresh.authorized},
        {CanChat, "chat ban", shown.online && shown.canChat != fresh.canChat},
    };
    // The table's order decides which of several differences is told. With the mask Name | Muted
    // (2 + 64 = 66), records that differ in online and muted give "muted", since 66 & 1 is 0.
    for (const auto& check : checks) {
        if ((fields & check.field) && check.differs)
            return check.name;
    }
    return nullptr;
}
