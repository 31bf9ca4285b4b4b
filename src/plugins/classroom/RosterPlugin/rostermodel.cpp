#include "rostermodel.h"

#include "commandclassroomstate.h"
#include "model.h"
#include "rostercolumns.h"
#include "rostericons.h"

#include <QDebug>

#include <iterator>

using RosterIcons::Icon;

namespace {

// The order must match the StudentColumn values, since cells are addressed by them; the assertion
// below checks only the number of entries.
const RosterTableModel::Column kColumns[] = {
    {"ID_Name_StudentName", PersonName},
    {"ID_OnStage", PersonOnStage},
    {"ID_roster_Auth", PersonAuthorized},
    {"ID_roster_Silence", PersonCanChat},
    {"ID_Mute_microphone", PersonMicrophone},
    {"ID_Camera", PersonCamera},
    {"ID_roster_Reward", PersonAwardCount},
    {"ID_roster_Raise", PersonHandsUp},
    {"ID_roster_PrivateChat", 0},
    {"ID_Remove_RemoveOut", 0},
    {"ID_rostermodelAssTea_Device2", PersonDevice},
};
static_assert(std::size(kColumns) == StudentColumn::Count);

// Private chat exists only in an ordinary online class with one camera.
bool privateChatAvailable()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const CommandClassroomState* state = model->getCommandClassroomState();
    return state && !state->hasDoubleCamera() && !state->isDoubleTeacherClass()
        && !model->isLocalClassroom();
}

} // namespace

// Whether private chat exists is settled once, here, and not asked again during the model's life.
RosterModel::RosterModel(QObject* parent)
    : RosterTableModel(kColumns, parent), m_privateChatAvailable(privateChatAvailable())
{ }

RosterModel::~RosterModel() = default;

QVariant RosterModel::memberData(const Member& member, const QModelIndex& index, int role) const
{
    // The first two answers are the same for every member and column, as they concern the class.
    // The two counts are shown only in their own columns; any other request goes on to the base
    // class.
    switch (role) {
    case ScreenSharingRole:
        return m_isScreenSharing;
    case PrivateChatAvailableRole:
        return m_privateChatAvailable;
    case Qt::DisplayRole:
        if (index.column() == StudentColumn::Stage)
            return member.person().stageCount;
        if (index.column() == StudentColumn::Award)
            return member.person().awardCount;
        break;
    default:
        break;
    }
    return RosterTableModel::memberData(member, index, role);
}

bool RosterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The stage count has no column of its own: it is the number in the
    // stage column.
    if (role == PersonStageCount) {
        if (!isCell(index) || index.column() != StudentColumn::Stage)
            return false;
        edit(index.row()).stageCount = quint32(value.toInt());
        emitRowChanged(index);
        return true;
    }
    return RosterTableModel::setData(index, value, role);
}

void RosterModel::enableAward(bool enable)
{
    m_enableAward = enable;
}

void RosterModel::enablePrivateChat(bool enable)
{
    // Switching on counts only where private chat exists; elsewhere the flag becomes false
    // whatever is asked.
    m_enablePrivateChat = enable && m_privateChatAvailable;
}

void RosterModel::synScreenSharingState(bool isSharing)
{
    m_isScreenSharing = isSharing;
}

// Sends the stage count through setData() with the stage column, the only cell that accepts it;
// other fields go the base class's way.
void RosterModel::storeField(int row, const Person& person, PersonDataRole changedRole)
{
    if (changedRole == PersonStageCount)
        setData(index(row, StudentColumn::Stage), person.stageCount, PersonStageCount);
    else
        RosterTableModel::storeField(row, person, changedRole);
}

void RosterModel::hoverMoved(const QModelIndex& hoverIndex)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "kdkdkd===m_hoveredIndex is :" << hoverIndex;
}

bool RosterModel::isEnabled(const Member& member, int column) const
{
    // Awarding follows the class, not the member's state: a teacher-like user
    // awards anyone of the own group, online or not.
    if (column == StudentColumn::Award && m_enableAward)
        return granted(member);
    const Person& p = member.person();
    if (!p.online || p.manageState != Roster::AuthorityFull)
        return false;
    switch (column) {
    case StudentColumn::Stage:
        return upStageEnabled();
    case StudentColumn::Microphone:
        return p.microphone != Roster::MicrophoneDisabled && p.onStage;
    case StudentColumn::PrivateChat:
        return m_enablePrivateChat;
    case StudentColumn::Auth:
    case StudentColumn::Chat:
    case StudentColumn::Kickout:
        return true;
    default:
        return false;
    }
}

const QString& RosterModel::decoration(const Member& member, const QModelIndex& index) const
{
    const Person& p = member.person();
    switch (index.column()) {
    case StudentColumn::Stage:
        return RosterIcons::stage(p);
    case StudentColumn::Auth:
        if (!p.sameGroup)
            return RosterIcons::path(Icon::AuthDisabled);
        return RosterIcons::path(p.authorized ? Icon::AuthOn : Icon::AuthOff);
    case StudentColumn::Chat:
        if (!p.sameGroup)
            return RosterIcons::path(Icon::ChatGray);
        return RosterIcons::path(p.canChat ? Icon::CanChat : Icon::CanNotChat);
    case StudentColumn::Microphone:
        return RosterIcons::microphone(p);
    case StudentColumn::Camera:
        return RosterIcons::camera(p);
    case StudentColumn::Award:
        // The pressed look needs an enabled cell, so a press on a member who may not be awarded
        // keeps the normal icon.
        return RosterIcons::path(isEnabled(member, StudentColumn::Award) && isPressed(index)
                                     ? Icon::AwardPressed
                                     : Icon::AwardUp);
    case StudentColumn::HandsUp:
        return RosterIcons::path(p.handsUp ? Icon::HandsupOn : Icon::HandsupOff);
    case StudentColumn::PrivateChat:
        return RosterIcons::path(m_enablePrivateChat ? Icon::PrivateChat
                                                     : Icon::PrivateChatDisabled);
    case StudentColumn::Kickout:
        // The grey icon is chosen first, so hovering changes the look only for a member who can be
        // removed.
        if (!isEnabled(member, StudentColumn::Kickout))
            return RosterIcons::path(Icon::KickoutGray);
        return RosterIcons::path(isHovered(index) ? Icon::KickoutHove : Icon::Kickout);
    case StudentColumn::Device:
        return RosterIcons::device(p.device);
    default:
        return RosterIcons::path(Icon::None);
    }
}

bool RosterModel::countsInHeader(const Person& person) const
{
    return person.online;
}

RosterModel::GrantRule RosterModel::grantRule(Model& client) const
{
    // May the local user award the member?
    if (!client.isTeacherLike(0))
        return {};
    // The local group is read once, when the rule is made, while the member's group is asked at
    // each call. The lambda holds the client by reference, so it must not outlive it.
    const quint8 localGroup = Model::getLocalGroupId();
    return [&client, localGroup](quint64 uid) {
        return client.getGroupId(uid) == localGroup;
    };
}

const QStringList& RosterModel::headerTitles() const
{
    static const QStringList titles = translatedTitles(kColumns);
    return titles;
}
