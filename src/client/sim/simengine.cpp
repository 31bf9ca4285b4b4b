/*
 * Applies commands and server-side events to the shared SimState, then tells the client through
 * signals of the product's objects. Most operations look the member up, return early when there is
 * nothing to do, change the state and collect emitters in a Signals batch that fires at the end of
 * the scope. The helpers bringUp, bringDown and setHand write into their caller's batch, so a
 * compound action is announced in one go, in the order its steps were added. Emitters fetch their
 * target object only when they run and skip it when it is null.
 */
#include "simengine.h"

#include "awarddata.h"
#include "awarddatanew.h"
#include "classroomconfig.h"
#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "simclassroomwindow.h"
#include "simclock.h"
#include "simobjects.h"
#include "simstate.h"
#include "stagedata.h"

#include <QPointer>

#include <functional>
#include <limits>
#include <vector>

namespace {

// Signals collected while the state changes, sent when the batch goes out of
// scope: the product, called back, always sees the state complete.
class Signals final
{
public:
    void add(std::function<void()> emitter) { m_pending.push_back(std::move(emitter)); }
    ~Signals()
    {
        // A slot that calls back into the engine opens a batch of its own, which goes out before
        // the rest of this one. Emitters therefore capture ids and values, not member references,
        // as the state may have moved on by the time they run.
        for (const auto& emitter : m_pending)
            emitter();
    }

private:
    std::vector<std::function<void()>> m_pending;
};

void stageChanged(Signals& out, quint64 uid, bool onStage)
{
    out.add([uid, onStage] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->stageStateChanged(uid, onStage);
    });
}

void authorizationChanged(Signals& out, quint64 uid, bool on)
{
    out.add([uid, on] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->authorizeStateChanged(uid, on);
    });
}

void muteChanged(Signals& out, quint64 uid, bool muted)
{
    out.add([uid, muted] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->muteStateChanged(uid, muted);
    });
}

void onlineChanged(Signals& out, quint64 uid)
{
    out.add([uid] {
        if (Model* model = SimObjects::model())
            emit model->onlineStateChanged(uid);
    });
}

qint64 nowMs()
{
    return SimClock::instance().now().toMSecsSinceEpoch();
}

bool authorizeByStage()
{
    return SimState::unpackBool(SimState::get().handlerData[MoleHandler::AuthorizeByStage]);
}

bool autoHandupStage()
{
    return SimState::unpackBool(SimState::get().handlerData[MoleHandler::AutoHandupStage]);
}

// One member onto the stage, if the class lets them.
void bringUp(Signals& out, MemberSpec& member)
{
    // A member already up is left alone, so neither the move time nor the stage count changes on a
    // repeat.
    if (member.onStage || !SimState::isOnline(member))
        return;
    // The limit binds students only. The count is taken before this member is marked, so with a
    // limit of 6 a student gets up while 5 are there and is refused at 6. A negative limit counts
    // as 0 and admits no student.
    if (member.role == MemberRole::Student
        && SimState::studentsOnStage() >= qMax(SimState::get().stageLimit, 0))
        return;
    member.onStage = true;
    member.stageMoveTime = nowMs();
    // Stops at the maximum instead of wrapping round to 0.
    if (member.stageCount < std::numeric_limits<quint32>::max())
        ++member.stageCount;
    // Remembered before the flag is set, so that a member who was already authorized causes no
    // second authorization signal.
    const bool authorize = authorizeByStage() && !member.authorized;
    if (authorize)
        member.authorized = true;

    const quint64 uid = member.uid;
    stageChanged(out, uid, true);
    out.add([uid] {
        if (StageData* stage = SimObjects::stageData())
            emit stage->stageNumChanged(uid);
    });
    if (authorize)
        authorizationChanged(out, uid, true);
}

void bringDown(Signals& out, MemberSpec& member)
{
    if (!member.onStage)
        return;
    // Authorization is not touched here: a member authorized on the way up keeps it after leaving
    // the stage.
    member.onStage = false;
    member.stageMoveTime = nowMs();
    stageChanged(out, member.uid, false);
}

void setHand(Signals& out, MemberSpec& member, bool up)
{
    // There is no check for an unchanged hand, so a repeated raise is announced again and can
    // bring up a student who found the stage full before. The hand signal is added ahead of the
    // stage ones, and the client hears them in that order.
    member.handUp = up;
    const quint64 uid = member.uid;
    const QByteArray payload = SimState::packBool(up);
    out.add([uid, payload] {
        if (MoleHandler* handler = SimObjects::handler(MoleHandler::Handsup))
            emit handler->personalMoleResponse(uid, payload, true, uid);
    });
    // A raised hand brings the student up while the class asks for it.
    if (up && member.role == MemberRole::Student && autoHandupStage())
        bringUp(out, member);
}

} // namespace

namespace SimEngine {

void upStage(quint64 uid, bool up)
{
    MemberSpec* member = SimState::find(uid);
    if (!member)
        return;
    Signals out;
    if (up)
        bringUp(out, *member);
    else
        bringDown(out, *member);
}

void upStageAll(bool up)
{
    Signals out;
    // Students go up in the container's order until the limit stops them, since bringUp counts
    // afresh for each: with a limit of 6 and 2 students up, the next 4 online ones follow.
    // Bringing down spares only teachers, so assistants leave the stage too.
    for (auto& entry : SimState::get().members) {
        MemberSpec& member = entry.second;
        if (up && member.role == MemberRole::Student)
            bringUp(out, member);
        else if (!up && member.role != MemberRole::Teacher)
            bringDown(out, member);
    }
}

void authorize(quint64 uid, bool on)
{
    MemberSpec* member = SimState::find(uid);
    if (!member || member->authorized == on)
        return;
    Signals out;
    member->authorized = on;
    authorizationChanged(out, member->uid, on);
}

void authorizeAll(bool on, bool everyone)
{
    Signals out;
    for (auto& entry : SimState::get().members) {
        MemberSpec& member = entry.second;
        // Without the everyone flag, students off the stage are skipped and keep the authorization
        // they have.
        if (member.role != MemberRole::Student || (!everyone && !member.onStage)
            || member.authorized == on)
            continue;
        member.authorized = on;
        authorizationChanged(out, member.uid, on);
    }
    // Records only the on-stage form of the command; the form for everyone leaves the flag false,
    // whatever was asked.
    SimState::get().allAuthorized = everyone ? false : on;
    out.add([] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->authorizeAllStateChanged();
    });
}

void mute(quint64 uid, bool muted)
{
    MemberSpec* member = SimState::find(uid);
    if (!member || member->muted == muted)
        return;
    Signals out;
    member->muted = muted;
    muteChanged(out, member->uid, muted);
}

void muteAll(bool muted)
{
    Signals out;
    for (auto& entry : SimState::get().members) {
        MemberSpec& member = entry.second;
        // Offline students keep their own mute flag, so the class-wide flag set below can differ
        // from theirs.
        if (member.role != MemberRole::Student || !SimState::isOnline(member)
            || member.muted == muted)
            continue;
        member.muted = muted;
        muteChanged(out, member.uid, muted);
    }
    SimState::get().allMuted = muted;
    // Sent even when no single student changed.
    out.add([] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->muteAllStateChanged();
    });
}

void silence(quint64 uid, bool silenced, uint duration)
{
    MemberSpec* member = SimState::find(uid);
    if (!member || member->silent == silenced)
        return;
    Signals out;
    member->silent = silenced;
    // The duration is not stored in the member, only handed on with the signal.
    const quint64 who = member->uid;
    const quint64 operatorId = SimState::get().localUser;
    out.add([who, operatorId, silenced, duration] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->silenceStateChanged(who, operatorId, silenced, duration);
    });
}

void kickout(quint64 uid, int seconds)
{
    MemberSpec* member = SimState::find(uid);
    if (!member || !SimState::isOnline(*member))
        return;
    Signals out;
    // Off the stage first, then offline, so the client is told in that order.
    bringDown(out, *member);
    for (ClientSpec& client : member->clients)
        client.online = false;
    auto& bans = SimState::get().reentryAt;
    // Zero seconds lifts an existing ban, a negative number stores -1 for a ban without end, and a
    // positive one stores the second at which it ends: 60 seconds from 1000 gives 1060.
    if (seconds == 0)
        bans.erase(member->uid);
    else
        bans[member->uid] = seconds < 0 ? -1 : SimClock::instance().secsSinceEpoch() + seconds;
    onlineChanged(out, member->uid);
}

bool mayReenter(quint64 uid)
{
    const auto& bans = SimState::get().reentryAt;
    // Bans are stored under the member's own uid, so the given id has to be resolved before the
    // search.
    const auto it = bans.find(SimState::resolve(uid));
    if (it == bans.end())
        return true;
    // The end second itself is already allowed: a ban until 1060 refuses at 1059 and admits at
    // 1060. The sign test keeps -1 from looking like a time long past.
    return it->second >= 0 && SimClock::instance().secsSinceEpoch() >= it->second;
}

void restrictAssistantPermission(bool restrict)
{
    bool& permission = SimState::get().assistantPermission;
    // The stored flag is the reverse of the argument, so being equal to its negation means nothing
    // would change.
    if (permission == !restrict)
        return;
    Signals out;
    permission = !restrict;
    out.add([] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->assitantPermissionChanged();
    });
}

void setStageAreaVisible(bool visible)
{
    SimState::get().regionAVisible = visible;
    // A window told of the change may close another: skip what is gone.
    QList<QPointer<SimClassroomWindow>> windows;
    for (SimClassroomWindow* window : SimClassroomWindow::all())
        windows.append(window);
    for (const QPointer<SimClassroomWindow>& window : windows) {
        // Unbound windows keep the region as their own setter left it.
        if (window && window->isBoundToEngine())
            window->setRegionAShown(visible);
    }
}

void placeAll(bool onTop)
{
    // Sets both entries for each member and sends no signal.
    for (auto& entry : SimState::get().members)
        entry.second.onTop[0] = entry.second.onTop[1] = onTop;
}

void award(AwardSource source, const std::set<quint64>& uids, int change)
{
    SimClass& state = SimState::get();
    AwardUserMap awards;
    qint64 totalChange = 0;
    for (const quint64 uid : uids) {
        MemberSpec* member = SimState::find(uid);
        if (!member)
            continue;
        const int before = member->awardCount;
        // Clamped to what a quint16 holds. The change reported below is the one that took effect,
        // not the one asked for: 3 awards with a change of -5 become 0, reported as -3.
        member->awardCount = quint16(qBound(0, before + change, 65535));
        awards[member->uid] = {member->awardCount, member->awardCount - before};
        totalChange += member->awardCount - before;
    }
    // Returning here, before the sequence number is raised, means that an award reaching nobody
    // uses up no number.
    if (awards.empty())
        return;
    // A class of tens of thousands holds more awards than the map's ints
    // carry: the total says as much as they can.
    qint64 total = 0;
    for (const auto& entry : state.members)
        total += entry.second.awardCount;
    const auto bounded = [](qint64 value) {
        return int(qBound<qint64>(std::numeric_limits<int>::min(), value,
                                  std::numeric_limits<int>::max()));
    };
    // Key 0 carries the class total beside the entries of the members awarded.
    awards[0] = {bounded(total), bounded(totalChange)};
    const MoleHeader header {0, state.localUser, ++state.moleSequence};

    Signals out;
    if (source == AwardSource::Classic) {
        out.add([header, awards] {
            if (AwardData* data = SimObjects::awardData())
                emit data->awardChanged(header, awards);
        });
    } else {
        out.add([header, awards] {
            if (AwardDataNew* data = SimObjects::awardDataNew())
                emit data->awardChanged(header, awards, true);
        });
    }
}

void molePalette(int handlerKind, quint64 key, const QByteArray& payload)
{
    // Keeps just the latest payload of each handler kind; the switches read by authorizeByStage()
    // and autoHandupStage() come from this same map.
    SimState::get().handlerData[handlerKind] = payload;
    Signals out;
    out.add([handlerKind, payload] {
        if (MoleHandler* handler = SimObjects::handler(handlerKind))
            emit handler->moleResponse(payload);
    });
    // Only for this kind is the key taken as a member's id. The general response was added first,
    // so it goes out before the personal one.
    if (handlerKind == MoleHandler::Handsup) {
        if (MemberSpec* member = SimState::find(key))
            setHand(out, *member, SimState::unpackBool(payload));
    }
}

void syncTurnPlay(bool on, bool cameraOnly, bool sequence, int seconds)
{
    SimCarousel& carousel = SimState::get().carousel;
    const SimCarousel wanted {on, cameraOnly, sequence, seconds};
    // Compared as a whole, so a change in any one of the four settings is announced.
    if (carousel == wanted)
        return;
    carousel = wanted;
    SimObjects::emitTurnPlayChanged();
}

void changeOnline(quint64 uid, bool online)
{
    MemberSpec* member = SimState::find(uid);
    // The ban is consulted only on the way in; a refused member stays offline without a signal.
    if (!member || SimState::isOnline(*member) == online || (online && !mayReenter(member->uid)))
        return;
    Signals out;
    // All of the member's clients switch together.
    for (ClientSpec& client : member->clients)
        client.online = online;
    onlineChanged(out, member->uid);
}

void changeName(quint64 uid, const QString& name)
{
    MemberSpec* member = SimState::find(uid);
    if (!member)
        return;
    Signals out;
    member->name = name;
    const quint64 who = member->uid;
    out.add([who] {
        if (Model* model = SimObjects::model())
            emit model->userInfoChanged(who);
    });
}

void addNewMember(const MemberSpec& member)
{
    Signals out;
    // A member already stored under this uid is replaced.
    SimState::get().members[member.uid] = member;
    out.add([] {
        if (Model* model = SimObjects::model())
            emit model->userlistChanged();
    });
}

void changeHand(quint64 uid, bool up)
{
    MemberSpec* member = SimState::find(uid);
    if (!member)
        return;
    Signals out;
    // Stored under the same key molePalette() uses, but only the personal response goes out, not
    // the general one.
    SimState::get().handlerData[MoleHandler::Handsup] = SimState::packBool(up);
    setHand(out, *member, up);
}

void changeEquipment(quint64 uid, quint8 clientId, int type, bool enabled)
{
    MemberSpec* member = SimState::find(uid);
    if (!member)
        return;
    for (ClientSpec& client : member->clients) {
        // An unknown client id or equipment type alters nothing, yet the signal below is still
        // sent.
        if (client.id != clientId)
            continue;
        if (type == CommandEquipmentState::Camera)
            client.camera = enabled;
        else if (type == CommandEquipmentState::Microphone)
            client.mic = enabled;
    }
    Signals out;
    const quint64 who = member->uid;
    out.add([who] {
        if (CommandEquipmentState* equipment = SimObjects::equipment())
            emit equipment->equipmentStateChanged(who);
    });
}

void changeGroup(quint64 uid, quint8 groupId)
{
    MemberSpec* member = SimState::find(uid);
    if (!member || member->group == groupId)
        return;
    Signals out;
    const quint8 old = member->group;
    member->group = groupId;
    // Both groups have changed, so each is announced, the old one first: a move from 1 to 3
    // signals 1, then 3.
    for (const quint8 group : {old, groupId}) {
        out.add([group] {
            if (CommandGroup* groups = SimObjects::group())
                emit groups->groupMembersChanged(GroupMembersUpdated, group);
        });
    }
}

void switchLocalGroup(quint8 groupId)
{
    Signals out;
    if (MemberSpec* local = SimState::find(0))
        local->group = groupId;
    // Unlike changeGroup(), this signals even when the group stays the same, and does not announce
    // the groups' members.
    out.add([] {
        if (CommandGroup* groups = SimObjects::group())
            emit groups->groupSwitched();
    });
}

void changeDiscussing(bool discussing)
{
    int& state = SimState::get().groupState;
    // Only state 2 counts as discussing. Stopping therefore acts from 2 alone and leads to 0,
    // while starting acts from any other state.
    if ((state == 2) == discussing)
        return;
    Signals out;
    state = discussing ? 2 : 0;
    out.add([discussing] {
        if (CommandGroup* groups = SimObjects::group())
            emit groups->discussStateChanged(discussing);
    });
}

void changeConfig(const QString& key, bool enabled)
{
    Signals out;
    SimState::get().config[key] = enabled;
    // The signal names no key, so a receiver cannot tell from it which switch was set.
    out.add([] {
        if (Organization* organization = SimObjects::organization())
            emit organization->classroomConfigReady();
    });
}

} // namespace SimEngine
