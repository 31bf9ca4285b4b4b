#include "clientsim.h"

#include "accessdisconnected.h"
#include "awarddata.h"
#include "awarddatanew.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "coreengine.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "simclassroomwindow.h"
#include "simdelivery.h"
#include "simengine.h"
#include "simobjects.h"
#include "simproxylog.h"
#include "simqueries.h"
#include "simreset.h"
#include "simstate.h"
#include "simwidgets.h"
#include "stagedata.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <memory>

namespace {

// Fields other than these three keep the defaults of MemberSpec, so the new member is in group 0
// and has one online client with id 0.
MemberSpec withRole(quint64 uid, const QString& name, MemberRole role)
{
    MemberSpec spec;
    spec.uid = uid;
    spec.name = name;
    spec.role = role;
    return spec;
}

// Hands the stored member itself to the change, not a copy, so the edit stays. When find returns
// null the change is not run, which makes the setters built on this ignore an unknown uid
// silently.
template<class Change>
void editMember(quint64 uid, Change change)
{
    if (MemberSpec* member = SimState::find(uid))
        change(*member);
}

// Applies the change to each client whose id matches, without stopping at the first. With clients
// 0 and 1, a clientId of 1 edits only the second, and a clientId of 2 edits nothing.
template<class Change>
void editClient(quint64 uid, quint8 clientId, Change change)
{
    editMember(uid, [&](MemberSpec& member) {
        for (ClientSpec& client : member.clients) {
            if (client.id == clientId)
                change(client);
        }
    });
}

// Immediate runs the emitter on the caller's stack before this returns; otherwise SimDelivery
// takes it over and runs it later. Emitters therefore capture their arguments by value and look up
// the target object inside the closure, so the object is the one present at delivery and a null
// one just drops the signal.
void deliver(ClientSim::Delivery d, std::function<void()> emitter)
{
    if (d == ClientSim::Immediate)
        emitter();
    else
        SimDelivery::send(std::move(emitter));
}

// A Handler is cast to int both to find its object and to key its stored payload, so the two enums
// must number alike. Reordering either one stops the build here instead of addressing the wrong
// handler.
static_assert(int(ClientSim::Handler::Handsup) == MoleHandler::Handsup
                  && int(ClientSim::Handler::AuthorizeByStage) == MoleHandler::AuthorizeByStage
                  && int(ClientSim::Handler::AutoHandupStage) == MoleHandler::AutoHandupStage,
              "the harness names the handlers by their kind");

// The result can be null, so callers test it before use.
MoleHandler* handlerObject(ClientSim::Handler which)
{
    return SimObjects::handler(int(which));
}

// The avatar store knows the members of the simulated class.
const bool s_avatarSource = [] {
    // The bool exists only so that this lambda runs while the file's static objects are
    // initialised. The source looks the member up afresh on each request, so later setName and
    // setHasAvatar calls show in the next answer; an unknown uid gets the default info.
    SimWidgets::setAvatarInfoSource([](quint64 uid) {
        SimWidgets::AvatarInfo info;
        if (const MemberSpec* member = SimState::find(uid)) {
            info.known = true;
            info.name = member->name;
            info.hasAvatar = member->hasAvatar;
        }
        return info;
    });
    return true;
}();

} // namespace

// ---- MemberSpec ----------------------------------------------------------------

MemberSpec MemberSpec::teacher(quint64 uid, const QString& name)
{
    return withRole(uid, name, MemberRole::Teacher);
}

MemberSpec MemberSpec::assistant(quint64 uid, const QString& name)
{
    return withRole(uid, name, MemberRole::Assistant);
}

MemberSpec MemberSpec::student(quint64 uid, const QString& name)
{
    return withRole(uid, name, MemberRole::Student);
}

// Returns the same object for chaining, as in student(7, name).offline().inGroup(2). On a
// temporary like that one the reference lasts only to the end of the full expression, so copy the
// result or pass it straight to addMember.
MemberSpec& MemberSpec::offline()
{
    // The non-const loop detaches the shared QVector first, so copies of this spec made earlier
    // keep their clients online.
    for (ClientSpec& client : clients)
        client.online = false;
    return *this;
}

MemberSpec& MemberSpec::inGroup(quint8 groupId)
{
    group = groupId;
    return *this;
}

// ---- Lifecycle -------------------------------------------------------------------

void ClientSim::reset()
{
    // Windows closed by the last test delete themselves first, while the
    // objects they were connected to still exist.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without an application instance the deferred deletions are skipped and only the hooks run.
    SimResetHook::runAll();
}

void ClientSim::destroyModel()
{
    SimObjects::destroyModel();
}

void ClientSim::destroyStageData()
{
    SimObjects::destroyStageData();
}

void ClientSim::destroyAwardData()
{
    SimObjects::destroyAwardData();
}

void ClientSim::destroyAwardDataNew()
{
    SimObjects::destroyAwardDataNew();
}

// Being in the set is what marks an accessor as null; passing false takes it out again without a
// full reset.
void ClientSim::setNullAccessor(Accessor which, bool null)
{
    auto& nulls = SimState::get().nullAccessors;
    if (null)
        nulls.insert(which);
    else
        nulls.erase(which);
}

// ---- Silent setters ------------------------------------------------------------------

void ClientSim::setLocalUser(quint64 uid)
{
    SimState::get().localUser = uid;
}

void ClientSim::addMember(const MemberSpec& member)
{
    SimState::get().members[member.uid] = member;
}

// The uid goes through SimState::resolve before the lookup, whereas addMember files the member
// under the uid in its spec as given. No signal tells the product that the member is gone.
void ClientSim::removeMember(quint64 uid)
{
    SimState::get().members.erase(SimState::resolve(uid));
}

bool ClientSim::hasMember(quint64 uid)
{
    return SimState::find(uid) != nullptr;
}

// Returns a copy, so editing it does not change the class; pass it back through addMember for
// that. An unknown uid yields uid 0 and role Student, and hasMember tells this apart from a real
// entry.
MemberSpec ClientSim::member(quint64 uid)
{
    const MemberSpec* found = SimState::find(uid);
    return found ? *found : MemberSpec();
}

void ClientSim::setName(quint64 uid, const QString& name)
{
    editMember(uid, [&](MemberSpec& m) { m.name = name; });
}

void ClientSim::setRole(quint64 uid, MemberRole role)
{
    editMember(uid, [&](MemberSpec& m) { m.role = role; });
}

void ClientSim::setGroupLeader(quint64 uid, bool leader)
{
    editMember(uid, [&](MemberSpec& m) { m.leader = leader; });
}

void ClientSim::setGroup(quint64 uid, quint8 groupId)
{
    editMember(uid, [&](MemberSpec& m) { m.group = groupId; });
}

// Online state belongs to the clients, not to the member, so a member with an empty client list is
// left unchanged.
void ClientSim::setOnline(quint64 uid, bool online)
{
    editMember(uid, [&](MemberSpec& m) {
        for (ClientSpec& client : m.clients)
            client.online = online;
    });
}

void ClientSim::setClientOnline(quint64 uid, quint8 clientId, bool online)
{
    editClient(uid, clientId, [&](ClientSpec& c) { c.online = online; });
}

// Replaces the whole list but leaves micClient and cameraClient alone. If the new list drops an id
// they refer to, set them again as well.
void ClientSim::setClients(quint64 uid, const QVector<ClientSpec>& clients)
{
    editMember(uid, [&](MemberSpec& m) { m.clients = clients; });
}

// A type other than camera or microphone changes nothing, and neither does an unknown uid or
// clientId.
void ClientSim::setEquipment(quint64 uid, quint8 clientId, int type, bool enabled)
{
    editClient(uid, clientId, [&](ClientSpec& c) {
        if (type == CommandEquipmentState::Camera)
            c.camera = enabled;
        else if (type == CommandEquipmentState::Microphone)
            c.mic = enabled;
    });
}

// The id is stored without a check that the member has such a client.
void ClientSim::setMicClient(quint64 uid, quint8 clientId)
{
    editMember(uid, [&](MemberSpec& m) { m.micClient = clientId; });
}

void ClientSim::setCameraClient(quint64 uid, quint8 clientId)
{
    editMember(uid, [&](MemberSpec& m) { m.cameraClient = clientId; });
}

void ClientSim::setMuted(quint64 uid, bool muted)
{
    editMember(uid, [&](MemberSpec& m) { m.muted = muted; });
}

// Writes this one flag only: stageCount and stageMoveTime keep their values, so a test that
// depends on them sets them separately.
void ClientSim::setOnStage(quint64 uid, bool onStage)
{
    editMember(uid, [&](MemberSpec& m) { m.onStage = onStage; });
}

void ClientSim::setAuthorized(quint64 uid, bool authorized)
{
    editMember(uid, [&](MemberSpec& m) { m.authorized = authorized; });
}

void ClientSim::setSilent(quint64 uid, bool silent)
{
    editMember(uid, [&](MemberSpec& m) { m.silent = silent; });
}

void ClientSim::setHandUp(quint64 uid, bool up)
{
    editMember(uid, [&](MemberSpec& m) { m.handUp = up; });
}

void ClientSim::setAwardCount(quint64 uid, quint16 count)
{
    editMember(uid, [&](MemberSpec& m) { m.awardCount = count; });
}

void ClientSim::setStageCount(quint64 uid, quint32 count)
{
    editMember(uid, [&](MemberSpec& m) { m.stageCount = count; });
}

void ClientSim::setStageMoveTime(quint64 uid, qint64 msSinceEpoch)
{
    editMember(uid, [&](MemberSpec& m) { m.stageMoveTime = msSinceEpoch; });
}

void ClientSim::setOnTop(quint64 uid, int index, bool onTop)
{
    // onTop has two elements, so only 0 and 1 are valid; -1 or 2 returns here before it can index
    // outside the array.
    if (index < 0 || index > 1)
        return;
    editMember(uid, [&](MemberSpec& m) { m.onTop[index] = onTop; });
}

void ClientSim::setHasAvatar(quint64 uid, bool hasAvatar)
{
    editMember(uid, [&](MemberSpec& m) { m.hasAvatar = hasAvatar; });
}

void ClientSim::setEndTime(quint32 secsSinceEpoch)
{
    SimState::get().endTime = secsSinceEpoch;
}

void ClientSim::setTabletClass(bool on)
{
    SimState::get().tabletClass = on;
}

void ClientSim::setScreenShareFlag(bool on)
{
    SimState::get().screenShareFlag = on;
}

void ClientSim::setLocalClassroom(bool on)
{
    SimState::get().localClassroom = on;
}

void ClientSim::setInMasterClassroom(bool on)
{
    SimState::get().inMasterClassroom = on;
}

void ClientSim::setHasDoubleCamera(bool on)
{
    SimState::get().doubleCamera = on;
}

void ClientSim::setDoubleTeacherClass(bool on)
{
    SimState::get().doubleTeacher = on;
}

void ClientSim::setOnlineDoubleTeacherClass(bool on)
{
    SimState::get().onlineDoubleTeacher = on;
}

void ClientSim::setJointMasterClass(bool on)
{
    SimState::get().jointMaster = on;
}

void ClientSim::setMasterClassroom(bool on)
{
    SimState::get().masterClassroom = on;
}

void ClientSim::setRegionAVisible(bool visible)
{
    SimState::get().regionAVisible = visible;
}

void ClientSim::setStageLimit(int limit)
{
    SimState::get().stageLimit = limit;
}

void ClientSim::setGroupState(int state)
{
    SimState::get().groupState = state;
}

// Sets the class-wide flag alone. The muted field of each member stays as it was, and setMuted in
// turn leaves this flag alone.
void ClientSim::setAllMuted(bool on)
{
    SimState::get().allMuted = on;
}

void ClientSim::setAllAuthorized(bool on)
{
    SimState::get().allAuthorized = on;
}

void ClientSim::setAssistantPermission(bool has)
{
    SimState::get().assistantPermission = has;
}

void ClientSim::setCommonTrackParams(const QMap<QString, QVariant>& params)
{
    SimState::get().trackParams = params;
}

void ClientSim::setConfig(const QString& key, bool enabled)
{
    SimState::get().config[key] = enabled;
}

// Replaces the whole map, unlike setConfig, which touches a single key: a tool absent from the new
// map is no longer listed.
void ClientSim::setMiniTools(const QMap<QString, bool>& tools)
{
    SimState::get().miniTools = tools;
}

void ClientSim::setKickoutEnabled(bool enabled)
{
    SimState::get().kickoutEnabled = enabled;
}

void ClientSim::setCarousel(bool playing, bool cameraOnly, bool sequence, int seconds)
{
    // The braces fill the fields by position, so the order here must follow their declaration. The
    // first three are all booleans, and swapping two of them would still compile.
    SimState::get().carousel = {playing, cameraOnly, sequence, seconds};
}

// Stored through setHandlerData, so it overwrites any payload set earlier for the same handler.
void ClientSim::setAuthorizeByStage(bool on)
{
    setHandlerData(Handler::AuthorizeByStage, SimState::packBool(on));
}

void ClientSim::setAutoHandupStage(bool on)
{
    setHandlerData(Handler::AutoHandupStage, SimState::packBool(on));
}

// The payload goes into SimState and not into the handler object, so it is stored even while that
// object is null. Nothing is emitted; emitMoleResponse does the announcing.
void ClientSim::setHandlerData(Handler which, const QByteArray& payload)
{
    SimState::get().handlerData[int(which)] = payload;
}

// This flag lives on the handler object itself, unlike the payload, so the call has no effect when
// there is no such object.
void ClientSim::setHandlerPersonal(Handler which, bool personal)
{
    if (MoleHandler* handler = handlerObject(which))
        handler->m_personal = personal;
}

// Adds the key or overwrites its earlier state, again on the handler object.
void ClientSim::setHandlerKeyState(Handler which, quint64 key, quint8 state)
{
    if (MoleHandler* handler = handlerObject(which))
        handler->m_keyStates[key] = state;
}

// Returns a copy of the map. An empty result can mean either that no key has a state or that the
// handler is null.
std::map<quint64, quint8> ClientSim::handlerKeyStates(Handler which)
{
    MoleHandler* handler = handlerObject(which);
    return handler ? handler->m_keyStates : std::map<quint64, quint8>();
}

// Files the value under whoever is the local user at this moment, so call setLocalUser first. A
// value set while the local user is 5 is not what userSetting reads after a switch to 8.
void ClientSim::setUserSetting(const QString& key, const QVariant& value)
{
    SimClass& state = SimState::get();
    state.userSettings[state.localUser].insert(key, value);
}

// ---- Read-back ------------------------------------------------------------------------

std::vector<quint64> ClientSim::sortedStudents()
{
    return SimState::get().sortedStudents;
}

// Both lookups use value(), so an unknown user or key gives an invalid QVariant and adds no entry.
QVariant ClientSim::userSetting(const QString& key)
{
    const SimClass& state = SimState::get();
    return state.userSettings.value(state.localUser).value(key);
}

bool ClientSim::mayReenter(quint64 uid)
{
    return SimEngine::mayReenter(uid);
}

// ---- Server-like changes -----------------------------------------------------------------

void ClientSim::changeOnline(quint64 uid, bool online)
{
    // The closure runs after this call has returned, so it holds copies of the arguments. Reading
    // the member straight afterwards still shows the old state.
    SimDelivery::send([uid, online] { SimEngine::changeOnline(uid, online); });
}

void ClientSim::changeName(quint64 uid, const QString& name)
{
    SimDelivery::send([uid, name] { SimEngine::changeName(uid, name); });
}

void ClientSim::addNewMember(const MemberSpec& member)
{
    // Copies the whole spec into the closure; edits the caller makes to its own spec afterwards do
    // not reach the class.
    SimDelivery::send([member] { SimEngine::addNewMember(member); });
}

void ClientSim::changeHand(quint64 uid, bool up)
{
    SimDelivery::send([uid, up] { SimEngine::changeHand(uid, up); });
}

void ClientSim::changeEquipment(quint64 uid, quint8 clientId, int type, bool enabled)
{
    SimDelivery::send([=] { SimEngine::changeEquipment(uid, clientId, type, enabled); });
}

void ClientSim::changeGroup(quint64 uid, quint8 groupId)
{
    SimDelivery::send([uid, groupId] { SimEngine::changeGroup(uid, groupId); });
}

void ClientSim::switchLocalGroup(quint8 groupId)
{
    SimDelivery::send([groupId] { SimEngine::switchLocalGroup(groupId); });
}

void ClientSim::changeDiscussing(bool discussing)
{
    SimDelivery::send([discussing] { SimEngine::changeDiscussing(discussing); });
}

void ClientSim::changeConfig(const QString& key, bool enabled)
{
    SimDelivery::send([key, enabled] { SimEngine::changeConfig(key, enabled); });
}

// Emits the signal only, queued by default, and builds no members. Set the class up before the
// signal is delivered, so that listeners find it complete.
void ClientSim::enterClassroom()
{
    emitEnterClassroomComplete();
}

void ClientSim::reconnect()
{
    emitBasicReconnected();
}

// ---- Raw emitters ------------------------------------------------------------------------

void ClientSim::emitUserlistChanged(Delivery d)
{
    deliver(d, [] {
        if (Model* model = SimObjects::model())
            emit model->userlistChanged();
    });
}

void ClientSim::changeThenUserList(std::function<void()> change, Delivery d)
{
    deliver(d, [change = std::move(change)] {
        change();
        if (Model* model = SimObjects::model())
            emit model->userlistChanged();
    });
}

void ClientSim::emitEnterClassroomComplete(Delivery d)
{
    deliver(d, [] {
        if (Model* model = SimObjects::model())
            emit model->enterClassroomComplete();
    });
}

void ClientSim::emitOnlineStateChanged(quint64 uid, Delivery d)
{
    deliver(d, [uid] {
        if (Model* model = SimObjects::model())
            emit model->onlineStateChanged(uid);
    });
}

void ClientSim::emitUserInfoChanged(quint64 uid, Delivery d)
{
    deliver(d, [uid] {
        if (Model* model = SimObjects::model())
            emit model->userInfoChanged(uid);
    });
}

void ClientSim::emitReSortStudents(Delivery d)
{
    deliver(d, [] {
        if (Model* model = SimObjects::model())
            emit model->reSortStudents();
    });
}

// The stored onStage flag is neither read nor written. After emitting true for a member who is off
// stage, member(uid).onStage is still false, so pair this with setOnStage when listeners query the
// state.
void ClientSim::emitStageStateChanged(quint64 uid, bool onStage, Delivery d)
{
    deliver(d, [=] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->stageStateChanged(uid, onStage);
    });
}

void ClientSim::emitAuthorizeStateChanged(quint64 uid, bool authorized, Delivery d)
{
    deliver(d, [=] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->authorizeStateChanged(uid, authorized);
    });
}

void ClientSim::emitMuteStateChanged(quint64 uid, bool muted, Delivery d)
{
    deliver(d, [=] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->muteStateChanged(uid, muted);
    });
}

void ClientSim::emitSilenceStateChanged(quint64 uid, quint64 operatorId, bool silenced,
                                        uint duration, Delivery d)
{
    deliver(d, [=] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->silenceStateChanged(uid, operatorId, silenced, duration);
    });
}

void ClientSim::emitSilenceAllStateChanged(bool silenced, quint64 operatorId, bool fromServer,
                                           Delivery d)
{
    deliver(d, [=] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->silenceAllStateChanged(silenced, operatorId, fromServer);
    });
}

// The signal carries no value, so a listener has to read the flag itself. Call setAllMuted before
// delivery, or it will find the old one.
void ClientSim::emitMuteAllStateChanged(Delivery d)
{
    deliver(d, [] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->muteAllStateChanged();
    });
}

void ClientSim::emitAuthorizeAllStateChanged(Delivery d)
{
    deliver(d, [] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->authorizeAllStateChanged();
    });
}

void ClientSim::emitAssistantPermissionChanged(Delivery d)
{
    deliver(d, [] {
        if (CommandUserSettings* settings = SimObjects::userSettings())
            emit settings->assitantPermissionChanged();
    });
}

void ClientSim::emitGroupSwitched(Delivery d)
{
    deliver(d, [] {
        if (CommandGroup* group = SimObjects::group())
            emit group->groupSwitched();
    });
}

void ClientSim::emitDiscussStateChanged(bool discussing, Delivery d)
{
    deliver(d, [discussing] {
        if (CommandGroup* group = SimObjects::group())
            emit group->discussStateChanged(discussing);
    });
}

void ClientSim::emitGroupMembersChanged(GroupType type, uchar groupId, Delivery d)
{
    deliver(d, [type, groupId] {
        if (CommandGroup* group = SimObjects::group())
            emit group->groupMembersChanged(type, groupId);
    });
}

void ClientSim::emitEquipmentStateChanged(quint64 uid, Delivery d)
{
    deliver(d, [uid] {
        if (CommandEquipmentState* equipment = SimObjects::equipment())
            emit equipment->equipmentStateChanged(uid);
    });
}

void ClientSim::emitStageNumChanged(quint64 uid, Delivery d)
{
    deliver(d, [uid] {
        if (StageData* stage = SimObjects::stageData())
            emit stage->stageNumChanged(uid);
    });
}

void ClientSim::emitAward(const MoleHeader& header, const AwardUserMap& awards, Delivery d)
{
    // Header and awards arrive as references but are captured as copies, because a queued closure
    // outlives the caller's objects. The members' awardCount does not change.
    deliver(d, [header, awards] {
        if (AwardData* data = SimObjects::awardData())
            emit data->awardChanged(header, awards);
    });
}

// Goes out on a different object from emitAward, so one call does not reach listeners of the
// other. A test that needs both signals makes both calls.
void ClientSim::emitAwardNew(const MoleHeader& header, const AwardUserMap& awards,
                             bool fromLocalUser, Delivery d)
{
    deliver(d, [header, awards, fromLocalUser] {
        if (AwardDataNew* data = SimObjects::awardDataNew())
            emit data->awardChanged(header, awards, fromLocalUser);
    });
}

// Sends the payload without storing it; use setHandlerData too if the handler's stored data should
// agree with the response.
void ClientSim::emitMoleResponse(Handler which, const QByteArray& payload, Delivery d)
{
    deliver(d, [which, payload] {
        if (MoleHandler* handler = handlerObject(which))
            emit handler->moleResponse(payload);
    });
}

// Emits whatever the handler's personal flag says and leaves its key states alone;
// setHandlerKeyState changes those.
void ClientSim::emitPersonalMoleResponse(Handler which, quint64 key, const QByteArray& payload,
                                         bool fromServer, quint64 senderId, Delivery d)
{
    deliver(d, [=] {
        if (MoleHandler* handler = handlerObject(which))
            emit handler->personalMoleResponse(key, payload, fromServer, senderId);
    });
}

void ClientSim::emitTurnPlayChanged(Delivery d)
{
    deliver(d, [] { SimObjects::emitTurnPlayChanged(); });
}

void ClientSim::emitClassroomConfigReady(Delivery d)
{
    deliver(d, [] {
        if (Organization* organization = SimObjects::organization())
            emit organization->classroomConfigReady();
    });
}

// ---- Server proxy ------------------------------------------------------------------------------

void ClientSim::raiseAccessDisconnected(RaiseThread where)
{
    const auto raise = [] {
        // The event type is deduced from make_shared, and the registry is keyed by that type's
        // name. Passing the event as a pointer to ListenAble would look under the base's name and
        // miss the listeners registered for AccessDisconnected.
        Callbackers::raise(std::make_shared<ZQ::AccessDisconnected>());
    };
    // Handlers run on the thread that raises, so this choice decides where listeners' closures
    // execute.
    if (where == CallerThread) {
        raise();
        return;
    }
    std::unique_ptr<QThread> proxy(QThread::create(raise));
    // Named before start, because Qt takes the object name for the thread when it starts.
    proxy->setObjectName(QStringLiteral("ServerProxy"));
    proxy->start();
    // Blocks until every handler has returned, which also has to happen before the unique_ptr
    // destroys the QThread, as destroying a running one is fatal. The caller's event loop stands
    // still meanwhile: calls that handlers queue to this thread run only later, and a handler that
    // waits for this thread would deadlock.
    proxy->wait();
}

// A LogStream appends its text in its destructor, so a line shows up here only once its stream has
// ended.
QStringList ClientSim::proxyLog()
{
    return SimProxyLog::lines();
}

// ---- Delivery
// ------------------------------------------------------------------------------------

void ClientSim::setLatency(int ms)
{
    SimDelivery::setLatency(ms);
}

int ClientSim::latency()
{
    return SimDelivery::latency();
}

void ClientSim::flush()
{
    SimDelivery::flush();
}

bool ClientSim::deliverNext()
{
    return SimDelivery::deliverNext();
}

int ClientSim::pendingAnswers()
{
    return SimDelivery::pending();
}

void ClientSim::setAnswering(bool answering)
{
    SimDelivery::setAnswering(answering);
}

// ---- Log
// -------------------------------------------------------------------------------------------

QVector<LoggedCommand> ClientSim::commands()
{
    return CommandLog::instance().commands();
}

int ClientSim::count(const QString& name)
{
    return CommandLog::instance().count(name);
}

LoggedCommand ClientSim::last(const QString& name)
{
    return CommandLog::instance().last(name);
}

QVector<LoggedCommand> ClientSim::commandsNamed(const QString& name)
{
    return CommandLog::instance().commandsNamed(name);
}

// Tracking events share the log with the commands and are picked out by this name, so clearing the
// commands discards them too.
QVector<LoggedCommand> ClientSim::trackEvents()
{
    return CommandLog::instance().commandsNamed(QStringLiteral("ZeqTrack::track"));
}

void ClientSim::clearCommands()
{
    CommandLog::instance().clear();
}

QVector<LoggedCommand> ClientSim::takeCommands()
{
    return CommandLog::instance().take();
}

QString ClientSim::describe()
{
    return CommandLog::instance().describe();
}

// ---- Query counters
// ----------------------------------------------------------------------------------

quint64 ClientSim::queryCount(const char* name)
{
    return SimQueries::count(name);
}

quint64 ClientSim::totalQueryCount()
{
    return SimQueries::total();
}

void ClientSim::resetQueryCounts()
{
    SimQueries::clear();
}

// ---- Clock and classroom window
// --------------------------------------------------------------------------

SimClock& ClientSim::clock()
{
    return SimClock::instance();
}

// Calls the engine directly instead of going through SimDelivery, so unlike the queued changes
// above it needs no flush.
void ClientSim::setRegionA(bool visible)
{
    SimEngine::setStageAreaVisible(visible);
}

// ---- Core engine
// ------------------------------------------------------------------------------------------

void ClientSim::emitBasicReconnected(Delivery d)
{
    // The engine comes from its own instance() and not from SimObjects, and it too is fetched only
    // when the closure runs.
    deliver(d, [] { emit ZeqEngine::CoreEngine::instance()->signalBasicReconnected(); });
}
