/*
 * Assembles a member's roster record by asking the client's objects for one answer after another.
 * memberLiveState collects presence, devices, counts and group; convertRoleBase starts from that
 * record and then sets group and management state from ClassicStanding. classicStanding hands out
 * the same rule as a function object, so a caller going through many members reads the local
 * user's values only once.
 */
#include "convertrolebase.h"

#include "awarddatanew.h"
#include "commandequipmentstate.h"
#include "commandhandsup.h"
#include "commandusersettings.h"
#include "model.h"
#include "stagedata.h"

#include <QDebug>

#include <vector>

namespace {

constexpr int kMacosFlag = 6;

// Has no case for macOS, so callers test the OS flag before they come here. An unlisted type is
// logged and shown as Windows.
Roster::Device deviceOfClientType(quint32 type)
{
    switch (type) {
    case 0:
        return Roster::DeviceWindows;
    case 0x1000000:
        return Roster::DeviceIphone;
    case 0x2000000:
        return Roster::DeviceIpad;
    case 0x4000000:
        return Roster::DeviceAndroid;
    case 0x5000000:
    case 0x6000000:
        return Roster::DeviceAndroidPad;
    case 0x8000000:
        return Roster::DeviceChromeBook;
    default:
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning()
            << "Unsupported convertRoleBase ClientType" << type << "maybe offline?";
        return Roster::DeviceWindows;
    }
}

Roster::Device deviceOfClient(const Model& model, quint64 uid, quint8 clientId)
{
    // The flag has to be asked first: the client type alone cannot yield DeviceMacos.
    if (model.getClientOSFlag(uid, clientId) == kMacosFlag)
        return Roster::DeviceMacos;
    return deviceOfClientType(model.getClientType(uid, clientId));
}

// A teacher-like member who is not on the client the model answers for is
// shown with the device of the first client he joined with.
Roster::Device firstDevice(const Model& model, quint64 uid, bool teacherLike,
                           const std::vector<quint8>& clientIds)
{
    // The list is empty for a member who is not teacher-like, and may be empty for a teacher-like
    // one; both then get the answer the model gives without a client id.
    if (teacherLike && !model.isOnline(uid, 0) && !clientIds.empty())
        return deviceOfClient(model, uid, clientIds.front());
    if (model.getClientOSFlag(uid) == kMacosFlag)
        return Roster::DeviceMacos;
    return deviceOfClientType(model.getClientType(uid));
}

// How far the local user may act on a member: a teacher-like user on anyone
// of the own group but its leaders, a group leader on the others of the
// group fully and on himself a little. The local user's own answers are
// asked once.
class ClassicStanding final
{
public:
    // Dereferences model at once, so it must not be null here; convertRoleBase and classicStanding
    // both test it first.
    explicit ClassicStanding(const QPointer<Model>& model)
        : m_model(model)
        , m_localGroup(model->getGroupId(0))
        , m_teacherLike(model->isTeacherLike(0))
        , m_leader(model->isGroupLeader(0))
        , m_self(Model::getLocalUserId())
    { }

    // The function object may be kept longer than the model lives, so the pointer is tested on
    // each call; once the model is gone the answer is a default Standing.
    Roster::Standing operator()(quint64 uid) const
    {
        Roster::Standing standing;
        if (!m_model)
            return standing;
        standing.sameGroup = m_model->getGroupId(uid) == m_localGroup;
        if (!standing.sameGroup)
            return standing;
        // A teacher-like user who does not lead the group gets 2 for ordinary members and himself,
        // while a leader of the group keeps the default. If the local user leads the group, the
        // next test decides instead: 1 for himself, 2 for anyone else in it.
        if (m_teacherLike && !m_model->isGroupLeader(uid))
            standing.manageState = 2;
        if (m_leader)
            standing.manageState = uid == m_self ? 1 : 2;
        return standing;
    }

private:
    QPointer<Model> m_model;
    quint8 m_localGroup;
    bool m_teacherLike;
    bool m_leader;
    quint64 m_self;
};

} // namespace

Roster::Person memberLiveState(qulonglong uid)
{
    Roster::Person person;
    person.uid = uid;
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return person;
    const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings();
    const std::shared_ptr<CommandEquipmentState> equipment = model->getCommandEquipmentState();

    person.online = model->isOnline(uid);
    person.name = model->getUserName(uid);
    if (settings) {
        person.onStage = settings->isOnStage(uid);
        person.authorized = settings->isAuthorized(uid);
    }
    if (equipment) {
        // The microphone keeps its default unless the device is enabled; only then does muting
        // choose between off and on. Without the settings object an enabled microphone counts as
        // on.
        if (equipment->equipmentEnabled(CommandEquipmentState::Microphone, uid,
                                        model->getCurrentMicDeviceClientID(uid))) {
            person.microphone
                = settings && settings->isMuted(uid) ? Roster::MicrophoneOff : Roster::MicrophoneOn;
        }
        if (equipment->equipmentEnabled(CommandEquipmentState::Camera, uid,
                                        model->getCurrentCameraDeviceClientID(uid)))
            person.camera = Roster::CameraOn;
    }

    const bool teacherLike = model->isTeacherLike(uid);
    // Clients are listed for teacher-like members only, so no one else can get a second device
    // below.
    const std::vector<quint8> clientIds
        = teacherLike ? model->getAllClientID(uid) : std::vector<quint8>();
    person.device = firstDevice(*model, uid, teacherLike, clientIds);
    // With clients 3, 5 and 7 the second device is that of 7; the one in between is not shown.
    if (clientIds.size() > 1)
        person.secondDevice = deviceOfClient(*model, uid, clientIds.back());

    if (const QPointer<AwardDataNew> awards = AwardDataNew::getInstance())
        person.awardCount = awards->getAwardCount(uid);
    person.handsUp = CommandHandsup(uid).handsIsUp();
    if (settings)
        person.canChat = !settings->isSilent(uid);
    person.sameGroup = model->getGroupId(0) == model->getGroupId(uid);
    if (const QPointer<StageData> stages = StageData::getInstance())
        person.stageCount = stages->getStageCount(uid);
    return person;
}

Roster::Person convertRoleBase(qulonglong uid)
{
    Roster::Person person = memberLiveState(uid);
    // memberLiveState does not tell whether it found a model, so it is fetched again here; without
    // one the record goes back with its management state untouched.
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return person;
    const Roster::Standing standing = ClassicStanding(model)(uid);
    person.sameGroup = standing.sameGroup;
    person.manageState = standing.manageState;
    return person;
}

std::function<Roster::Standing(quint64 uid)> classicStanding(const QPointer<Model>& model)
{
    // Calling an empty std::function throws, so the caller has to test the result before using it.
    if (!model)
        return {};
    return ClassicStanding(model);
}
