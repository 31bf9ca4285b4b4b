#include "rostercontrol.h"
#include "rostercontrol_p.h"

#include "carouseltracking.h"
#include "classroomconfig.h"
#include "classroomcontrolcenter.h"
#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "kickoutchoice.h"
#include "model.h"
#include "molehandler.h"
#include "molepayload.h"
#include "organization.h"
#include "outclassmessagebox.h"
#include "rosterclient.h"
#include "rostertracknames.h"
#include "rostertrackparams.h"
#include "rosterwidgetnew.h"
#include "zeqtime.h"
#include "zeqtouch.h"
#include "zeqtrack.h"

#include <QDebug>

namespace {

constexpr int kTouchDevice = 2;

} // namespace

using ControllerRoster::classState;

// ---- Queries of the classroom ---------------------------------------------------

bool RosterControl::classroomRegionAShown() const
{
    return m_classroom && m_classroom->regionAShown();
}

bool RosterControl::classroomRegionBShown() const
{
    return m_classroom && m_classroom->regionBShown();
}

bool RosterControl::classroomScreenSharing() const
{
    return m_classroom && m_classroom->screenSharing();
}

// ---- Enable rules ----------------------------------------------------------------

// Breakout rooms, the random candidate and private chat need a class that
// lets students onto the stage one by one, and the school's consent.
bool RosterControl::groupToolsAvailable() const
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const CommandClassroomState* state = model->getCommandClassroomState();
    if ((state && (state->hasDoubleCamera() || state->isDoubleTeacherClass()))
        || model->isLocalClassroom() || (state && state->getOnStageUpperLimite() == 0))
        return false;
    if (const Organization* organization = model->getOrganization()) {
        const QMap<QString, bool> tools = organization->getMiniToolsEnableInfo();
        for (auto it = tools.cbegin(); it != tools.cend(); ++it) {
            if (it.key().compare(ClassroomConfig::Group, Qt::CaseInsensitive) == 0)
                return it.value();
        }
    }
    return true;
}

void RosterControl::updateShowMinTool()
{
    const bool available = groupToolsAvailable();
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    // Inside a breakout room, or while a screen is shared, neither tool.
    if (model->getGroupId(0) != 0 || classroomScreenSharing()) {
        m_view->setGroupToolVisible(false);
        m_view->setRandomToolVisible(false);
        return;
    }
    const CommandClassroomState* state = model->getCommandClassroomState();
    m_view->setGroupToolVisible(available);
    m_view->setRandomToolVisible(!(state && state->isMasterClassroom()));
}

void RosterControl::slotEnablePrivateChat()
{
    bool enable = !classroomScreenSharing();
    const bool available = groupToolsAvailable();
    QString tip;
    const QPointer<Model> model = Model::getInstance();
    if (enable && model) {
        const CommandClassroomState* state = model->getCommandClassroomState();
        if (state && state->hasDoubleCamera()) {
            enable = false;
            tip = qtTrId("ID_1v1NoSupportedGroup");
        } else if (state && state->isDoubleTeacherClass()) {
            enable = false;
            tip.clear();
        }
        const std::shared_ptr<CommandGroup> group = model->getCommandGroup();
        if (group && group->getCurrentState() == RosterClient::kGroupDiscussing) {
            enable = false;
            tip = qtTrId("ID_PrivateChat_CanNotStartWhenInDiscussing");
        }
        if (state && state->getOnStageUpperLimite() == 0) {
            enable = false;
            tip = qtTrId("ID_PrivateChat_1V0NotSupport");
        }
    }
    if (!m_view)
        return;
    m_view->setPrivateChatEnabled(enable && available);
    m_view->setPrivateChatDisabledTip(tip);
}

void RosterControl::onKickoutEnabledChanged()
{
    if (m_view)
        m_view->setKickoutEnabled(kickoutOffered());
}

void RosterControl::updateUpStageEnableState()
{
    if (!m_view)
        return;
    const std::optional<bool> enabled = upStageEnabled(m_classroom);
    if (!enabled)
        return;
    m_view->enableTeacherUpStage(*enabled);
    m_view->enableStudentUpStage(*enabled);
}

void RosterControl::updateAwardEnableState()
{
    if (m_view)
        m_view->enableAward(classroomRegionBShown());
}

void RosterControl::updateTurnWidgetState()
{
    if (!m_view)
        return;
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    const bool show = classroomRegionAShown() && state && state->getOnStageUpperLimite() != 0;
    if (show) {
        m_view->setCarouselOn(m_carousel.shown().on);
    } else {
        m_view->setCarouselOn(false);
        // Only a user who runs the class switches a playing carousel off.
        if (m_carousel.shown().on && model
            && (model->isTeacherLike(0) || model->isGroupLeader(0)))
            syncTurnPlay(CarouselOff);
    }
    m_view->setCarouselEnabled(show);
}

void RosterControl::onTurnPlayInfoChanged()
{
    const CarouselState shown = m_carousel.engineChanged();
    if (m_view)
        m_view->setCarouselState(shown.on, shown.cameraOnly, shown.sequence, shown.seconds);
}

void RosterControl::showRestrictAssistantPermission()
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (m_view)
        m_view->setRestrictAssistantPermission(settings && !settings->assistantHasPermission());
}

// ---- Commands ------------------------------------------------------------------

void RosterControl::stageChanged(qulonglong uid, bool up)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || model->isTeacher(uid))
        return;
    track(model->isTeacherLike(uid) ? RosterTrackName::kCoTeacherStage.toString()
                                    : RosterTrackName::kStudentStage.toString());
    requestStageMove(m_view, classroomScreenSharing(), classroomRegionAShown(), uid, up);
}

void RosterControl::authChanged(qulonglong uid, bool on)
{
    track(RosterTrackName::kStudentAuthorize.toString());
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (on)
            settings->authorize(uid);
        else
            settings->deauthorize(uid);
    }
}

void RosterControl::awardChanged(qulonglong uid, bool increase)
{
    requestMemberAward(m_lastAwardTime, uid, increase, [this](bool online) {
        track(RosterTrackName::studentAward(online));
    });
}

void RosterControl::groupTool()
{
    track(QStringLiteral("分组讨论"));
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    if (state && state->hasDoubleCamera()) {
        if (m_classroom)
            m_classroom->showTip(qtTrId("ID_1v1NoSupportedGroup"));
        return;
    }
    if (m_view)
        m_view->close();
    if (ClassroomControlCenter* center = ClassroomControlCenter::instance())
        emit center->signalDockButtonClick(QStringLiteral("startGroup"));
}

void RosterControl::randomTool()
{
    track(QStringLiteral("随机选人"));
    if (m_view)
        m_view->close();
    if (ClassroomControlCenter* center = ClassroomControlCenter::instance())
        emit center->signalDockButtonClick(ClassroomConfig::ButtonLottery);
}

void RosterControl::micChanged(qulonglong uid)
{
    track(QStringLiteral("学生静音"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (settings->isMuted(uid))
            settings->unmute(uid);
        else
            settings->mute(uid);
    }
}

void RosterControl::chatChanged(qulonglong uid)
{
    track(RosterTrackName::kStudentChatBan.toString());
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (settings->isSilent(uid))
            settings->undoSilence(uid, 0, 0, 0);
        else
            settings->silence(uid, 0, 0, 0);
    }
}

void RosterControl::startPrivateChat(qulonglong uid)
{
    startPrivateChatAskingOnce(this, m_view, m_questionTurn, uid,
                               popupChoiceActs(MoreSettingPrivateChat));
}

void RosterControl::kickout(qulonglong uid)
{
    track(QStringLiteral("移除学生"));
    kickoutAfterDialog<OutClassMessageBox>(
        this, m_kickoutTurn,
        [this]() -> OutClassMessageBox* {
            const QPointer<Model> model = Model::getInstance();
            if (!model || !m_view)
                return nullptr;
            const int maximum
                = kickoutMinutesLeft(model->getEndTime(), ZeqTime::getSecsSinceEpoch());
            return new OutClassMessageBox(m_scale, maximum, m_view);
        },
        // Minus one minute, may not come back, reaches the client as -60.
        [](const OutClassMessageBox& dialog) { return dialog.outTime() * 60; }, uid,
        popupChoiceActs(MoreSettingKickout));
}

MemberRule RosterControl::popupChoiceActs(MoreSettingType type) const
{
    const QPointer<RosterWidgetNew> view = m_view;
    return [view, type](qulonglong uid) { return view && view->choiceActs(uid, type); };
}

void RosterControl::syncTurnPlay(int operationType)
{
    if (!m_view)
        return;
    CarouselState next;
    next.on = m_view->isCarouselOn();
    next.cameraOnly = m_view->isCameraOnly();
    next.sequence = m_view->isSequence();
    // The page shows an engine interval outside its range bounded; only the
    // user's own choice of interval goes back.
    next.seconds = m_view->isIntervalChangedByUser() ? m_view->carouselInterval()
                                                     : m_carousel.shown().seconds;
    m_carousel.send(next);
    if (operationType == CarouselOn)
        track(QStringLiteral("开启轮播"));
    else if (operationType == CarouselOff)
        track(QStringLiteral("关闭轮播"));
    trackCarouselToUse(next.on, next.cameraOnly, next.sequence, next.seconds, operationType);
}

void RosterControl::handupStage(bool autoStage)
{
    track(autoStage ? QStringLiteral("开启举手上台") : QStringLiteral("关闭举手上台"));
    const QPointer<Model> model = Model::getInstance();
    MoleHandler* const handler = model ? model->getMoleAutoHandupStage() : nullptr;
    if (!handler) {
        // Nothing went out: the switch shows the class's state again.
        if (m_view)
            m_view->setHandupStage(false);
        return;
    }
    handler->sendMoleValue(quint64(0), autoStage);
}

void RosterControl::onMoleUpstageConfig()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !(model->isTeacherLike(0) || model->isGroupLeader(0)))
        return;
    bool value = false;
    const MoleHandler* const handler = model->getMoleAutoHandupStage();
    const QByteArray data = handler ? handler->getData() : QByteArray();
    if (!data.isEmpty()) {
        unpackMoleValue(data, value);
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << value;
    }
    if (m_view)
        m_view->setHandupStage(value);
}

void RosterControl::dragPerson(qulonglong personId)
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    if (!state || state->regionAVisible() || !model->isTeacherLike(0))
        return;
    if (const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings())
        settings->dragToStage(personId, false);
}

void RosterControl::onRestrictAssistantPermissionChanged(bool check)
{
    track(RosterTrackName::kRestrictAssistantPermission.toString());
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings) {
        showRestrictAssistantPermission();
        return;
    }
    settings->restrictAssistantPermission(check);
}

void RosterControl::track(QString name)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "onTrackBtnClick eventName:" << name;
    QMap<QString, QVariant> params = rosterTrackParams();
    params.insert(QStringLiteral("tool_name"), name);
    params.insert(QStringLiteral("is_from_classroom"), true);
    params.insert(QStringLiteral("input_device_type"),
                  ZeqTouch::instance()->deviceType() == kTouchDevice ? QStringLiteral("触屏")
                                                                     : QStringLiteral("鼠标"));
    ZeqTrack::instance()->track(QStringLiteral("NewRosterToUse"), params);
}
