/*
 * Central access point to the simulated classroom: it answers queries about members and the class,
 * and owns the command, group, equipment and handler objects it hands out. Queries count
 * themselves and then read the shared state, so answers follow the state without any notification.
 * Member queries go through one lookup helper that turns an unknown uid into an empty value. The
 * accessors can be told by the state to return null, so callers must check each result.
 */
#include "model.h"

#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "molehandler.h"
#include "organization.h"
#include "simcommand.h"
#include "simengine.h"
#include "simobjects.h"
#include "simqueries.h"
#include "simstate.h"

namespace {

// Gives null for an unknown uid. This code looks up uid 0 to reach the local member.
const MemberSpec* member(quint64 uid)
{
    return SimState::find(uid);
}

// Applies the field function to the member, or returns a value-initialised result of the same type
// when there is none: false, 0 or an empty string. Pass functions that return by value, since the
// fallback is a temporary that a reference could not outlive.
template<class Field>
auto memberField(quint64 uid, Field field) -> decltype(field(std::declval<const MemberSpec&>()))
{
    const MemberSpec* m = member(uid);
    return m ? field(*m) : decltype(field(*m)) {};
}

} // namespace

// Each handler is tied to its own kind here. The shared pointers can be co-owned by callers; the
// unique ones stay with the model alone.
Model::Model()
    : m_userSettings(std::make_shared<CommandUserSettings>())
    , m_group(std::make_shared<CommandGroup>())
    , m_equipment(std::make_shared<CommandEquipmentState>())
    , m_classroomState(std::make_unique<CommandClassroomState>())
    , m_organization(std::make_unique<Organization>())
    , m_handsup(std::make_unique<MoleHandler>(MoleHandler::Handsup))
    , m_authorizeByStage(std::make_unique<MoleHandler>(MoleHandler::AuthorizeByStage))
    , m_autoHandupStage(std::make_unique<MoleHandler>(MoleHandler::AutoHandupStage))
{ }

// Defined here, where the headers of the owned types are included, because unique_ptr needs a
// complete type to delete.
Model::~Model() = default;

// Returns a guarded pointer that turns null once the model is destroyed, so test it rather than
// keeping a raw copy.
QPointer<Model> Model::getInstance()
{
    SimQueries::hit("Model::getInstance");
    return SimObjects::model();
}

quint64 Model::getLocalUserId()
{
    SimQueries::hit("Model::getLocalUserId");
    return SimState::get().localUser;
}

quint8 Model::getLocalGroupId()
{
    SimQueries::hit("Model::getLocalGroupId");
    // Uid 0 stands for the local member; without one the group is 0.
    const MemberSpec* local = member(0);
    return local ? local->group : 0;
}

std::set<quint64> Model::getAllPersons() const
{
    SimQueries::hit("Model::getAllPersons");
    std::set<quint64> all;
    // The end hint makes insertion cheap while keys arrive in ascending order; a poor hint would
    // cost time, not correctness.
    for (const auto& entry : SimState::get().members)
        all.insert(all.end(), entry.first);
    return all;
}

std::set<quint64> Model::getOnlinePersons() const
{
    SimQueries::hit("Model::getOnlinePersons");
    std::set<quint64> online;
    for (const auto& entry : SimState::get().members) {
        if (SimState::isOnline(entry.second))
            online.insert(online.end(), entry.first);
    }
    return online;
}

QString Model::getUserName(quint64 uid) const
{
    SimQueries::hit("Model::getUserName");
    return memberField(uid, [](const MemberSpec& m) { return m.name; });
}

// Covers the member as a whole, by the rule in SimState; the overload below looks at a single
// client.
bool Model::isOnline(quint64 uid) const
{
    SimQueries::hit("Model::isOnline");
    return memberField(uid, [](const MemberSpec& m) { return SimState::isOnline(m); });
}

bool Model::isOnline(quint64 uid, quint8 clientId) const
{
    SimQueries::hit("Model::isOnline");
    return memberField(uid, [clientId](const MemberSpec& m) {
        const ClientSpec* c = SimState::client(m, clientId);
        // A member who is present but lacks that client counts as offline there.
        return c && c->online;
    });
}

bool Model::isTeacher(quint64 uid) const
{
    SimQueries::hit("Model::isTeacher");
    return memberField(uid, [](const MemberSpec& m) { return m.role == MemberRole::Teacher; });
}

bool Model::isTeacherAssistant(quint64 uid) const
{
    SimQueries::hit("Model::isTeacherAssistant");
    return memberField(uid, [](const MemberSpec& m) { return m.role == MemberRole::Assistant; });
}

// Leaves the rule to SimState instead of comparing roles here, so it can differ from isTeacher().
bool Model::isTeacherLike(quint64 uid) const
{
    SimQueries::hit("Model::isTeacherLike");
    return memberField(uid, [](const MemberSpec& m) { return SimState::isTeacherLike(m); });
}

bool Model::isStudent(quint64 uid) const
{
    SimQueries::hit("Model::isStudent");
    return memberField(uid, [](const MemberSpec& m) { return m.role == MemberRole::Student; });
}

bool Model::isGroupLeader(quint64 uid) const
{
    SimQueries::hit("Model::isGroupLeader");
    return memberField(uid, [](const MemberSpec& m) { return m.leader; });
}

quint8 Model::getGroupId(quint64 uid) const
{
    SimQueries::hit("Model::getGroupId");
    return memberField(uid, [](const MemberSpec& m) { return m.group; });
}

// Describes the main client. The result is 0 both for an unknown member and for a member without a
// main client, so 0 does not tell the two apart.
quint32 Model::getClientType(quint64 uid) const
{
    SimQueries::hit("Model::getClientType");
    return memberField(uid, [](const MemberSpec& m) {
        const ClientSpec* c = SimState::mainClient(m);
        return c ? c->type : 0u;
    });
}

quint32 Model::getClientType(quint64 uid, quint8 clientId) const
{
    SimQueries::hit("Model::getClientType");
    return memberField(uid, [clientId](const MemberSpec& m) {
        const ClientSpec* c = SimState::client(m, clientId);
        return c ? c->type : 0u;
    });
}

int Model::getClientOSFlag(quint64 uid) const
{
    SimQueries::hit("Model::getClientOSFlag");
    return memberField(uid, [](const MemberSpec& m) {
        const ClientSpec* c = SimState::mainClient(m);
        return c ? c->osFlag : 0;
    });
}

int Model::getClientOSFlag(quint64 uid, quint8 clientId) const
{
    SimQueries::hit("Model::getClientOSFlag");
    // The same fallback as above, but for the client the caller names.
    return memberField(uid, [clientId](const MemberSpec& m) {
        const ClientSpec* c = SimState::client(m, clientId);
        return c ? c->osFlag : 0;
    });
}

// Lists the clients in stored order, whether online or not; an unknown member gives an empty list.
std::vector<quint8> Model::getAllClientID(quint64 uid) const
{
    SimQueries::hit("Model::getAllClientID");
    std::vector<quint8> ids;
    if (const MemberSpec* m = member(uid)) {
        for (const ClientSpec& c : m->clients)
            ids.push_back(c.id);
    }
    return ids;
}

// Returns the stored id without checking that such a client exists or is online. 0 is also the
// answer for an unknown member.
quint8 Model::getCurrentMicDeviceClientID(quint64 uid) const
{
    SimQueries::hit("Model::getCurrentMicDeviceClientID");
    return memberField(uid, [](const MemberSpec& m) { return m.micClient; });
}

quint8 Model::getCurrentCameraDeviceClientID(quint64 uid) const
{
    SimQueries::hit("Model::getCurrentCameraDeviceClientID");
    return memberField(uid, [](const MemberSpec& m) { return m.cameraClient; });
}

// Returns the first teacher in the order of the member container, online or not. The 0 for a class
// without a teacher must be checked before it is passed to another lookup, where uid 0 means the
// local member.
quint64 Model::getTeacherId() const
{
    SimQueries::hit("Model::getTeacherId");
    for (const auto& entry : SimState::get().members) {
        if (entry.second.role == MemberRole::Teacher)
            return entry.first;
    }
    return 0;
}

quint32 Model::getEndTime() const
{
    SimQueries::hit("Model::getEndTime");
    return SimState::get().endTime;
}

bool Model::isTabletClass() const
{
    SimQueries::hit("Model::isTabletClass");
    return SimState::get().tabletClass;
}

bool Model::getScreenShareFlag() const
{
    SimQueries::hit("Model::getScreenShareFlag");
    return SimState::get().screenShareFlag;
}

bool Model::isLocalClassroom() const
{
    SimQueries::hit("Model::isLocalClassroom");
    return SimState::get().localClassroom;
}

bool Model::inMasterClassoom() const
{
    SimQueries::hit("Model::inMasterClassoom");
    return SimState::get().inMasterClassroom;
}

// This and placementTileAll() share one engine call and differ only in its flag: true puts the
// windows on top, false tiles them.
void Model::placementAllTop()
{
    SimCommand::send("Model::placementAllTop", {}, [] { SimEngine::placeAll(true); });
}

void Model::placementTileAll()
{
    SimCommand::send("Model::placementTileAll", {}, [] { SimEngine::placeAll(false); });
}

// Always reports success. The list replaces the previous one whole, without checking that its uids
// exist.
bool Model::setSortedStudents(std::vector<quint64> students)
{
    // Kept for inspection; the server has nothing to say back.
    SimCommand::record("Model::setSortedStudents", {QVariant(SimCommand::ids(students))});
    // Must come after the record, because the move leaves the parameter without its contents.
    SimState::get().sortedStudents = std::move(students);
    return true;
}

// Adds to the caller's map: keys already there are overwritten when they collide, and other
// entries stay. It always returns true.
bool Model::getCommonTrackParams(QMap<QString, QVariant>& params)
{
    SimQueries::hit("Model::getCommonTrackParams");
    const SimClass& state = SimState::get();
    // Configured parameters replace the defaults as a whole. With a single configured key, only
    // that key is inserted and class_id and the rest are left out.
    if (!state.trackParams.isEmpty()) {
        for (auto it = state.trackParams.cbegin(); it != state.trackParams.cend(); ++it)
            params.insert(it.key(), it.value());
        return true;
    }
    const MemberSpec* local = member(0);
    // Tested in order: no local member, teacher, assistant, and any remaining role is reported as
    // a student.
    const char* role = !local                  ? "unknown"
        : local->role == MemberRole::Teacher   ? "teacher"
        : local->role == MemberRole::Assistant ? "assistant"
                                               : "student";
    params.insert(QStringLiteral("class_id"), QStringLiteral("sim-class"));
    params.insert(QStringLiteral("course_id"), QStringLiteral("sim-course"));
    params.insert(QStringLiteral("user_id"), QString::number(state.localUser));
    params.insert(QStringLiteral("user_role"), QString::fromLatin1(role));
    params.insert(QStringLiteral("client_version"), QStringLiteral("0.0.0-sim"));
    params.insert(QStringLiteral("platform"), QStringLiteral("sim"));
    return true;
}

// The query is counted even when the state asks for null. A caller that keeps the shared pointer
// keeps the settings object alive beyond the model.
std::shared_ptr<CommandUserSettings> Model::getCommandUserSettings()
{
    SimQueries::hit("Model::getCommandUserSettings");
    return SimState::nullAccessor(ClientSim::Accessor::CommandUserSettings) ? nullptr
                                                                            : m_userSettings;
}

std::shared_ptr<CommandGroup> Model::getCommandGroup()
{
    SimQueries::hit("Model::getCommandGroup");
    return SimState::nullAccessor(ClientSim::Accessor::CommandGroup) ? nullptr : m_group;
}

std::shared_ptr<CommandEquipmentState> Model::getCommandEquipmentState()
{
    SimQueries::hit("Model::getCommandEquipmentState");
    return SimState::nullAccessor(ClientSim::Accessor::CommandEquipmentState) ? nullptr
                                                                              : m_equipment;
}

// The raw pointer still belongs to the model: do not delete it, and do not use it after the model
// is gone.
CommandClassroomState* Model::getCommandClassroomState()
{
    SimQueries::hit("Model::getCommandClassroomState");
    return SimState::nullAccessor(ClientSim::Accessor::CommandClassroomState)
        ? nullptr
        : m_classroomState.get();
}

Organization* Model::getOrganization()
{
    SimQueries::hit("Model::getOrganization");
    return SimState::nullAccessor(ClientSim::Accessor::Organization) ? nullptr
                                                                     : m_organization.get();
}

// The three handler accessors work alike, but each has its own null switch, so one may be missing
// while the others are present.
MoleHandler* Model::getMoleHandlerHandsup()
{
    SimQueries::hit("Model::getMoleHandlerHandsup");
    return SimState::nullAccessor(ClientSim::Accessor::MoleHandlerHandsup) ? nullptr
                                                                           : m_handsup.get();
}

MoleHandler* Model::getMoleHandlerAuthorizeByStage()
{
    SimQueries::hit("Model::getMoleHandlerAuthorizeByStage");
    return SimState::nullAccessor(ClientSim::Accessor::MoleHandlerAuthorizeByStage)
        ? nullptr
        : m_authorizeByStage.get();
}

MoleHandler* Model::getMoleAutoHandupStage()
{
    SimQueries::hit("Model::getMoleAutoHandupStage");
    return SimState::nullAccessor(ClientSim::Accessor::MoleAutoHandupStage)
        ? nullptr
        : m_autoHandupStage.get();
}
