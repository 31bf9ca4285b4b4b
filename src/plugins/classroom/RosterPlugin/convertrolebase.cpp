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

Roster::Person liveState(const RosterClientObjects& client, quint64 uid, bool teacherLike)
{
    Roster::Person person;
    person.uid = uid;
    Model* const model = client.model;
    if (!model)
        return person;
    const std::shared_ptr<CommandUserSettings>& settings = client.settings;
    const std::shared_ptr<CommandEquipmentState>& equipment = client.equipment;

    person.online = model->isOnline(uid);
    person.name = model->getUserName(uid);
    if (settings) {
        person.onStage = settings->isOnStage(uid);
        person.authorized = settings->isAuthorized(uid);
    }
    if (equipment) {
        if (equipment->equipmentEnabled(CommandEquipmentState::Microphone, uid,
                                        model->getCurrentMicDeviceClientID(uid))) {
            person.microphone
                = settings && settings->isMuted(uid) ? Roster::MicrophoneOff : Roster::MicrophoneOn;
        }
        if (equipment->equipmentEnabled(CommandEquipmentState::Camera, uid,
                                        model->getCurrentCameraDeviceClientID(uid)))
            person.camera = Roster::CameraOn;
    }

    const std::vector<quint8> clientIds
        = teacherLike ? model->getAllClientID(uid) : std::vector<quint8>();
    person.device = firstDevice(*model, uid, teacherLike, clientIds);
    if (clientIds.size() > 1)
        person.secondDevice = deviceOfClient(*model, uid, clientIds.back());

    if (AwardDataNew* const awards = client.awards)
        person.awardCount = awards->getAwardCount(uid);
    person.handsUp = CommandHandsup(uid).handsIsUp();
    if (settings)
        person.canChat = !settings->isSilent(uid);
    if (StageData* const stages = client.stages)
        person.stageCount = stages->getStageCount(uid);
    return person;
}

} // namespace

Roster::Person memberLiveState(qulonglong uid)
{
    const RosterClientObjects client = RosterClientObjects::now();
    Model* const model = client.model;
    Roster::Person person = liveState(client, uid, model && model->isTeacherLike(uid));
    if (model)
        person.sameGroup = model->getGroupId(0) == model->getGroupId(uid);
    return person;
}

Roster::Person memberLiveState(const RosterClientObjects& client,
                               const RosterMembership::Member& member)
{
    return liveState(client, member.uid, member.teacher || member.assistant);
}

Roster::Person convertRoleBase(qulonglong uid)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return memberLiveState(uid);
    const RosterMembership membership(*model);
    return convertRoleBase(membership, RosterClientObjects::now(), membership.member(uid));
}

Roster::Person convertRoleBase(const RosterMembership& membership,
                               const RosterClientObjects& client,
                               const RosterMembership::Member& member)
{
    Roster::Person person = memberLiveState(client, member);
    const Roster::Standing standing = membership.classicStanding(member);
    person.sameGroup = standing.sameGroup;
    person.manageState = standing.manageState;
    return person;
}

std::function<Roster::Standing(quint64 uid)> classicStanding(const QPointer<Model>& model)
{
    if (!model)
        return {};
    // Asked while the client lives: the tables ask at once.
    return [membership = RosterMembership(*model)](quint64 uid) {
        return membership.classicStanding(membership.member(uid));
    };
}
