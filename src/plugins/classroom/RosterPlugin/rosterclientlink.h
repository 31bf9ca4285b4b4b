#pragma once

#include "accessdisconnected.h"
#include "awarddata.h"
#include "awarddatanew.h"
#include "awardusermap.h"
#include "classroominterface.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "coreengine.h"
#include "listensupport.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "rosterclient.h"
#include "rosterclientobjects.h"
#include "rosterdatarole.h"
#include "rostermembership.h"
#include "rosterturnmerge.h"
#include "rosterwholeclass.h"
#include "stagedata.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <set>

// Whom a front lists in its students' table, by group.
bool listsGroupOf(quint64 uid);

// The members an award change concerns, without the class total.
std::set<quint64> awardedMembers(const AwardUserMap& users);

// What both roster fronts do alike with the client: the change signals they
// hear, the reload once a burst of group-membership changes has settled, the
// user-list changes of one event-loop turn applied together, the reconnect
// and the access-lost subscription. Each front makes the connections in its
// own order, one step each, and names the slots they reach; the connections
// are the front's own, so that they end with it.
//
// The front declares it a friend and has, by these names: loadAllPersons(),
// onResetView(), applyUserList(), refreshStandings() (who may act on whom,
// at once), onPersonOnlineStateChanged(uid), onPersonDataChanged(role, uid),
// updatePersonAuthority(uid), updateSilenceState(),
// updatePersonEquipmentState(uid), slotEnablePrivateChat(),
// onKickoutEnabledChanged(), updateUpStageEnableState(),
// updateAwardEnableState(), onAward(header, users) and
// updateMany(uids, role, build).
template<class Front>
class RosterClientLink final
{
public:
    // The settle timer and the merge are the front's children.
    explicit RosterClientLink(Front* front)
        : m_front(front)
        , m_reloadTimer(new QTimer(front))
    {
        m_reloadTimer->setInterval(RosterClient::kReloadSettleMs);
        QTimer* const timer = m_reloadTimer;
        QObject::connect(timer, &QTimer::timeout, front, [front, timer] {
            timer->stop();
            front->loadAllPersons();
        });
        // Arrivals come one signal each: at the start of a large class
        // everyone joins within moments.
        m_userListMerge = new RosterTurnMerge([front] { front->applyUserList(); }, front);
    }

    // ---- Connections, one step each ------------------------------------------

    void connectReconnect() const
    {
        QObject::connect(ZeqEngine::CoreEngine::instance(),
                         &ZeqEngine::CoreEngine::signalBasicReconnected, m_front,
                         &Front::loadAllPersons);
    }

    // Access lost only empties the lists; the reconnect reloads them.
    void listenForAccessLoss() const
    {
        Front* const front = m_front;
        listen<ZQ::AccessDisconnected>(
            front, [front](std::shared_ptr<ZQ::AccessDisconnected>) { front->onResetView(); });
    }

    // The member list, online changes, the order the client asks for and new
    // user info; then the awards of both award services.
    template<class Sorter, class UserInfo>
    void connectMembers(Model* model, Sorter* sorter, void (Sorter::*reSort)(),
                        UserInfo userInfoChanged) const
    {
        if (model) {
            QObject::connect(model, &Model::onlineStateChanged, m_front,
                             &Front::onPersonOnlineStateChanged);
            QObject::connect(model, &Model::userlistChanged, m_userListMerge,
                             &RosterTurnMerge::request);
            QObject::connect(model, &Model::reSortStudents, sorter, reSort);
            QObject::connect(model, &Model::userInfoChanged, m_front, userInfoChanged);
        }
        if (const QPointer<AwardDataNew> awards = AwardDataNew::getInstance())
            QObject::connect(awards, &AwardDataNew::awardChanged, m_front, &Front::onAward);
        if (const QPointer<AwardData> awards = AwardData::getInstance())
            QObject::connect(awards, &AwardData::awardChanged, m_front, &Front::onAward);
    }

    void connectHandsUp(Model* model) const
    {
        Front* const front = m_front;
        if (MoleHandler* hands = model ? model->getMoleHandlerHandsup() : nullptr) {
            QObject::connect(hands, &MoleHandler::personalMoleResponse, front,
                             [front](const quint64& uid) {
                                 front->onPersonDataChanged(PersonHandsUp, uid);
                             });
        }
    }

    void connectUserSettings(CommandUserSettings* settings) const
    {
        if (!settings)
            return;
        Front* const front = m_front;
        QObject::connect(settings, &CommandUserSettings::authorizeStateChanged, front,
                         &Front::updatePersonAuthority);
        QObject::connect(settings, &CommandUserSettings::muteStateChanged, front,
                         [front](quint64 uid) { front->onPersonDataChanged(PersonMicrophone, uid); });
        QObject::connect(settings, &CommandUserSettings::silenceStateChanged, front,
                         [front](quint64 uid) { front->onPersonDataChanged(PersonCanChat, uid); });
        QObject::connect(settings, &CommandUserSettings::silenceAllStateChanged, front,
                         &Front::updateSilenceState);
        QObject::connect(settings, &CommandUserSettings::stageStateChanged, front,
                         [front](quint64 uid) { front->onPersonDataChanged(PersonOnStage, uid); });
    }

    void connectStageAndEquipment(Model* model) const
    {
        Front* const front = m_front;
        if (const QPointer<StageData> stages = StageData::getInstance()) {
            QObject::connect(stages, &StageData::stageNumChanged, front, [front](quint64 uid) {
                front->onPersonDataChanged(PersonStageCount, uid);
            });
        }
        if (const std::shared_ptr<CommandEquipmentState> equipment
            = model ? model->getCommandEquipmentState() : nullptr) {
            QObject::connect(equipment.get(), &CommandEquipmentState::equipmentStateChanged, front,
                             &Front::updatePersonEquipmentState);
        }
    }

    // A group switch or a discussion reloads; a discussion also decides
    // whether private chats may start.
    void connectGroup(CommandGroup* group) const
    {
        if (!group)
            return;
        QObject::connect(group, &CommandGroup::groupSwitched, m_front, &Front::loadAllPersons);
        QObject::connect(group, &CommandGroup::discussStateChanged, m_front,
                         &Front::loadAllPersons);
        QObject::connect(group, &CommandGroup::discussStateChanged, m_front,
                         &Front::slotEnablePrivateChat);
    }

    // Who may act on whom follows the groups at once; the rows wait for the
    // membership to settle: a burst of changes reloads once, after the last.
    void connectGroupMembers(CommandGroup* group) const
    {
        if (!group)
            return;
        Front* const front = m_front;
        QTimer* const timer = m_reloadTimer;
        QObject::connect(group, &CommandGroup::groupMembersChanged, front,
                         [front, timer](GroupType type, uchar groupId) {
                             front->refreshStandings();
                             if (type == GroupMembersUpdated && groupId == Model::getLocalGroupId())
                                 timer->start();
                         });
    }

    void connectClassEntry(Model* model) const
    {
        if (!model)
            return;
        QObject::connect(model, &Model::enterClassroomComplete, m_front, &Front::loadAllPersons);
        if (Organization* organization = model->getOrganization()) {
            QObject::connect(organization, &ClassroomConfig::classroomConfigReady, m_front,
                             &Front::onKickoutEnabledChanged);
        }
    }

    // The classroom window's region B holds the awards and may hold the
    // stage; its signal's argument is not read: the rules ask again.
    void connectRegionB(ClassroomInterface* classroom) const
    {
        Front* const front = m_front;
        QObject::connect(classroom, &ClassroomInterface::regionBStateChanged, front, [front] {
            front->updateUpStageEnableState();
            front->updateAwardEnableState();
        });
    }

    void connectAbility(ClassroomInterface* classroom) const
    {
        QObject::connect(classroom, &ClassroomInterface::abilityChanged, m_front,
                         &Front::updateUpStageEnableState);
    }

    // ---- What the slots of both fronts do alike --------------------------------

    // Whatever list change waits is covered: by a reset, or the full load it
    // begins.
    void cancelUserList() const { m_userListMerge->cancel(); }

    // An authorisation shows only on an online member.
    void updatePersonAuthority(quint64 uid) const
    {
        const QPointer<Model> model = Model::getInstance();
        if (model && model->isOnline(uid))
            m_front->onPersonDataChanged(PersonAuthorized, uid);
    }

    void updateSilenceState() const
    {
        const QPointer<Model> model = Model::getInstance();
        if (!model)
            return;
        const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings();
        m_front->updateMany(model->getOnlinePersons(), PersonCanChat, [&settings](quint64 uid) {
            return RosterWholeClass::chatState(settings.get(), uid);
        });
    }

    void updatePersonEquipmentState(quint64 uid) const
    {
        m_front->onPersonDataChanged(PersonMicrophone, uid);
        m_front->onPersonDataChanged(PersonCamera, uid);
    }

    // The awarded members' counts, each record built by recordOf(membership,
    // client, member) with the local user's side and the client's objects
    // asked once for all of them.
    template<class RecordOf>
    void updateAwardCounts(const AwardUserMap& users, RecordOf recordOf) const
    {
        const std::set<quint64> awarded = awardedMembers(users);
        const QPointer<Model> model = Model::getInstance();
        if (!model)
            return;
        const RosterMembership membership(*model);
        const RosterClientObjects client = RosterClientObjects::now();
        m_front->updateMany(awarded, PersonAwardCount, [&](quint64 uid) {
            return recordOf(membership, client, membership.member(uid));
        });
    }

private:
    Front* m_front;
    QTimer* m_reloadTimer;
    RosterTurnMerge* m_userListMerge = nullptr;
};
