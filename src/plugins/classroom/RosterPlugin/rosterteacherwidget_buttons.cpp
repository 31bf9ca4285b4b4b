#include "rosterteacherwidget.h"
#include "rosterteacherwidget_p.h"

#include "classroomconfig.h"
#include "commandplayerinfo.h"
#include "commandusersettings.h"
#include "downstageearlier.h"
#include "model.h"
#include "molehandler.h"
#include "molepayload.h"
#include "organization.h"
#include "rosterawards.h"
#include "rosterclient.h"
#include "stagereplacement.h"
#include "stagereward.h"
#include "teacherbarstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVector>

#include <algorithm>

namespace {

// The online students, in the order the engine reads them. Their video
// windows are asked about only where the rule reads them.
QVector<StageStudent> onlineStudents(const Model& model, const CommandUserSettings& settings,
                                     bool withWindows)
{
    QVector<StageStudent> students;
    for (const quint64 uid : model.getOnlinePersons()) {
        if (!model.isStudent(uid))
            continue;
        StageStudent student;
        student.uid = uid;
        student.group = model.getGroupId(uid);
        student.leader = model.isGroupLeader(uid);
        student.onStage = settings.isOnStage(uid);
        student.onTop = withWindows && student.onStage && CommandPlayerInfo(uid, 0).isOnTop()
            && CommandPlayerInfo(uid, 1).isOnTop();
        students << student;
    }
    return students;
}

void setChecked(QToolButton* button, bool checked, const char* uncheckedTipId,
                const char* checkedTipId)
{
    button->setChecked(checked);
    button->setToolTip(qtTrId(checked ? checkedTipId : uncheckedTipId));
}

} // namespace

QToolButton* RosterTeacherWidget::makeButton(const char* tipId, const char* image,
                                             const char* checkedImage)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(28, 28);
    button->setToolTip(qtTrId(tipId));
    button->setStyleSheet(TeacherBarStyle::wholeClassButton(image, checkedImage));
    m_buttonLayout->addWidget(button);
    return button;
}

void RosterTeacherWidget::initButtons()
{
    // In the bar's order: the member, its object name, its tip while
    // unchecked, its image and, for a checkable one, its image while checked.
    const struct
    {
        QToolButton* RosterTeacherWidget::*member;
        const char* name;
        const char* tipId;
        const char* image;
        const char* checkedImage;
    } buttons[] = {
        {&RosterTeacherWidget::m_btnResetAll, "btnResetAll",
         QT_TRID_NOOP("ID_rosterteacher_ResetVideo"), ":/Images/camera-resetstage.svg", nullptr},
        {&RosterTeacherWidget::m_btnMuteAll, "btnMuteAll", QT_TRID_NOOP("ID_rosterteacher_MuteAll"),
         "unmuteall.svg", "muteall.svg"},
        {&RosterTeacherWidget::m_btnDownStageAll, "btnDownStageAll",
         QT_TRID_NOOP("ID_All_Back_To_Offstage"), "downAll.svg", nullptr},
        {&RosterTeacherWidget::m_btnAuthorityAll, "btnAuthorityAll",
         QT_TRID_NOOP("ID_rosterteacher_AuthorizeOnStage"), "unAuthorizeAll.svg",
         "authorizeAll.svg"},
        {&RosterTeacherWidget::m_btnRewardAll, "btnRewardAll",
         QT_TRID_NOOP("ID_rosterteacher_RewardOnStage"), "awardAll.svg", nullptr},
        {&RosterTeacherWidget::m_btnReplaceAll, "btnReplaceAll",
         QT_TRID_NOOP("ID_rosterteacher_ReplaceOnStage"), "replaceAll.svg", nullptr},
        {&RosterTeacherWidget::m_btnMoveAll, "btnMoveAll",
         QT_TRID_NOOP("ID_rosterteacher_MoveAllStudentCamerasToBlackboard"), "move_all.svg",
         nullptr},
        {&RosterTeacherWidget::m_btnAuthorizeByUpStage, "btnAuthorizeByUpStage",
         QT_TRID_NOOP("ID_rosterteacher_AuthorizeAutomaticallyOnStage"), "authorizeByStage_off.svg",
         "authorizeByStage_on.svg"},
        {&RosterTeacherWidget::m_btnDeauthorizeAll, "btnDeauthorizeAll",
         QT_TRID_NOOP("ID_rosterteacher_DeauthorizeAll"), "deauthorizeAll.svg", nullptr},
    };
    for (const auto& button : buttons) {
        this->*button.member = makeButton(button.tipId, button.image, button.checkedImage);
        (this->*button.member)->setObjectName(QLatin1String(button.name));
    }

    onShortCutBarChanged();
    const QPointer<Model> model = Model::getInstance();
    if (Organization* organization = model ? model->getOrganization() : nullptr) {
        connect(organization, &ClassroomConfig::classroomConfigReady, this,
                &RosterTeacherWidget::onShortCutBarChanged);
    }

    m_btnMuteAll->setCheckable(true);
    updateMuteCheckState();
    m_btnAuthorityAll->setCheckable(true);
    updateAuthorizeCheckedState();
    m_btnAuthorizeByUpStage->setCheckable(true);
    updateAuthorizeByUpStageCheckedState();

    connect(m_btnResetAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonResetAll);
    connect(m_btnMuteAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonMuteAll);
    connect(m_btnDownStageAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonDownStageAll);
    connect(m_btnAuthorityAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonAuthorityAll);
    connect(m_btnRewardAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonRewardAll);
    connect(m_btnReplaceAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonReplaceAll);
    connect(m_btnMoveAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonMoveAll);
    connect(m_btnAuthorizeByUpStage, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonAuthorizeByUpStage);
    connect(m_btnDeauthorizeAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtondeauthorizeAll);

    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        connect(settings.get(), &CommandUserSettings::muteAllStateChanged, this,
                &RosterTeacherWidget::updateMuteCheckState);
        connect(settings.get(), &CommandUserSettings::authorizeAllStateChanged, this,
                &RosterTeacherWidget::updateAuthorizeCheckedState);
    }
    if (MoleHandler* handler = model ? model->getMoleHandlerAuthorizeByStage() : nullptr) {
        connect(handler, &MoleHandler::moleResponse, this,
                &RosterTeacherWidget::updateAuthorizeByUpStageCheckedState);
    }
}

bool RosterTeacherWidget::isButtonEnabledByConfig(const std::pair<QString, bool>& key) const
{
    const QPointer<Model> model = Model::getInstance();
    const Organization* organization = model ? model->getOrganization() : nullptr;
    return !organization || organization->configEnabled(key, true);
}

// The one rule for the buttons' visibility; it runs whenever the regions,
// the screen sharing, the abilities or the configuration change.
void RosterTeacherWidget::onShortCutBarChanged()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const bool a = regionAShown();
    const bool b = regionBShown();
    const bool share = screenSharing();
    const bool stage = TeacherBar::stageLimit() != 0;
    m_btnResetAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonResetAll) && a && stage
                              && !share);
    m_btnMuteAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonMuteAll));
    m_btnDownStageAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonDownStageAll));
    m_btnAuthorityAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonAuthorityAll));
    // Awards go to the students shown in region B.
    m_btnRewardAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonRewardAll)
                               && model->isTeacherLike(0) && b);
    m_btnReplaceAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonReplaceAll) && a
                                && stage);
    m_btnMoveAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonMoveAll) && !share);
    m_btnAuthorizeByUpStage->setVisible(
        isButtonEnabledByConfig(ClassroomConfig::ButtonAuthorizeByUpStage));
    m_btnDeauthorizeAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonDeauthorizeAll));
    updateSeparatorVisible();
}

// Within the right-hand panel: whether the panel itself shows is the
// window's business, and the separator is right before the panel shows.
bool RosterTeacherWidget::hasVisibleButton() const
{
    for (const QToolButton* button :
         {m_btnResetAll, m_btnMuteAll, m_btnDownStageAll, m_btnAuthorityAll, m_btnRewardAll,
          m_btnReplaceAll, m_btnMoveAll, m_btnAuthorizeByUpStage, m_btnDeauthorizeAll}) {
        if (button->isVisibleTo(m_configWidget))
            return true;
    }
    return false;
}

void RosterTeacherWidget::updateSeparatorVisible()
{
    if (m_separator)
        m_separator->setVisible(hasVisibleButton() && m_turnPlayWidget
                                && m_turnPlayWidget->isVisibleTo(m_configWidget));
}

void RosterTeacherWidget::updateButtonsEnabled()
{
    const bool stageShown = regionAShown() || regionBShown();
    for (QToolButton* button : {m_btnResetAll, m_btnMuteAll, m_btnDownStageAll, m_btnAuthorityAll,
                                m_btnRewardAll, m_btnReplaceAll})
        button->setEnabled(stageShown);
    m_btnMoveAll->setEnabled(regionBShown() && hasAbility());
    // The window calls this on every change of regions, sharing and
    // abilities, which the visibility follows as well.
    onShortCutBarChanged();
}

void RosterTeacherWidget::updateMuteCheckState()
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings)
        return;
    setChecked(m_btnMuteAll, settings->isAllMuted(), QT_TRID_NOOP("ID_rosterteacher_MuteAll"),
               QT_TRID_NOOP("ID_rosterteacher_UnmuteAll"));
}

void RosterTeacherWidget::updateAuthorizeCheckedState()
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings)
        return;
    setChecked(m_btnAuthorityAll, settings->isAllAuthorized(),
               QT_TRID_NOOP("ID_rosterteacher_AuthorizeOnStage"),
               QT_TRID_NOOP("ID_rosterteacher_DeauthorizeOnStage"));
}

void RosterTeacherWidget::updateAuthorizeByUpStageCheckedState()
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings)
        return;
    setChecked(m_btnAuthorizeByUpStage, settings->authorizeByUpStage(),
               QT_TRID_NOOP("ID_rosterteacher_AuthorizeAutomaticallyOnStage"),
               QT_TRID_NOOP("ID_rosterteacher_CancelAutomaticAuthorizationOnStage"));
}

void RosterTeacherWidget::onButtonResetAll(bool /*checked*/)
{
    track(QStringLiteral("视频头像复位"));
    if (const QPointer<Model> model = Model::getInstance())
        model->placementAllTop();
}

void RosterTeacherWidget::onButtonMuteAll(bool checked)
{
    track(checked ? QStringLiteral("全体静音") : QStringLiteral("取消全体静音"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->muteAll(checked);
    m_btnMuteAll->setChecked(checked);
}

void RosterTeacherWidget::onButtonDownStageAll(bool /*checked*/)
{
    track(QStringLiteral("全体下台"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->upStageAll(false);
}

void RosterTeacherWidget::onButtonAuthorityAll(bool checked)
{
    track(checked ? QStringLiteral("台上学生授权") : QStringLiteral("取消台上学生授权"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->authorizeAll(checked, false);
}

void RosterTeacherWidget::onButtonRewardAll(bool /*checked*/)
{
    track(QStringLiteral("台上学生奖励"));
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!model || !settings)
        return;
    sendStageAward(*model,
                   stageRewardees(onlineStudents(*model, *settings, false), model->getGroupId(0)));
}

void RosterTeacherWidget::onButtonReplaceAll(bool /*checked*/)
{
    track(QStringLiteral("更换台上学生"));
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    const int limit = TeacherBar::stageLimit();
    if (!model || !settings || limit <= 0)
        return;
    QVector<StageStudent> students = onlineStudents(*model, *settings, true);
    // Who waited or sat longest goes first, as the engine orders them.
    const DownStageEarlier earlier;
    std::stable_sort(students.begin(), students.end(),
                     [&earlier](const StageStudent& left, const StageStudent& right) {
                         return earlier(left.uid, right.uid);
                     });
    for (const StageReplacement::Move& move :
         StageReplacement::of(students, model->getGroupId(0), limit).moves)
        settings->upStage(move.uid, move.up);
}

void RosterTeacherWidget::onButtonMoveAll(bool /*checked*/)
{
    track(QStringLiteral("把所有学生的摄像头移到黑板区"));
    if (const QPointer<Model> model = Model::getInstance())
        model->placementTileAll();
}

void RosterTeacherWidget::onButtonAuthorizeByUpStage(bool checked)
{
    track(checked ? QStringLiteral("上台学生自动授权") : QStringLiteral("取消上台学生自动授权"));
    const QPointer<Model> model = Model::getInstance();
    if (MoleHandler* handler = model ? model->getMoleHandlerAuthorizeByStage() : nullptr)
        handler->sendMolePalette(0, 0, packMoleValue(checked), true, 0);
    m_btnAuthorizeByUpStage->setChecked(checked);
}

void RosterTeacherWidget::onButtondeauthorizeAll(bool /*checked*/)
{
    track(QStringLiteral("全体取消授权"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->authorizeAll(false, true);
}
