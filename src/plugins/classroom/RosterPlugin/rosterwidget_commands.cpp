#include "rosterwidget.h"

#include "balloontipinroom.h"
#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "memberactions.h"
#include "model.h"
#include "outmessagebox.h"
#include "rosterclient.h"
#include "rostercolumns.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostertrackparams.h"
#include "ui_rosterwidget.h"
#include "zeqtrack.h"

#include <QCursor>

namespace {

// The client's user settings as they are now; null without a class.
// One of two opposite per-member commands, when the client can take it.
template<class... Params, class... Args>
void sendEither(bool first, void (CommandUserSettings::*firstCommand)(Params...),
                void (CommandUserSettings::*secondCommand)(Params...), Args... args)
{
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        ((*settings).*(first ? firstCommand : secondCommand))(args...);
}

} // namespace

// ---- Queries of the classroom ---------------------------------------------------

bool RosterWidget::classroomRegionAShown() const
{
    return m_classroom && m_classroom->regionAShown();
}

bool RosterWidget::classroomRegionBShown() const
{
    return m_classroom && m_classroom->regionBShown();
}

bool RosterWidget::classroomHasAbility() const
{
    return m_classroom && m_classroom->hasAbility(ClassroomInterface::VideoInRegionB);
}

bool RosterWidget::classroomScreenSharing() const
{
    return m_classroom && m_classroom->screenSharing();
}

// ---- Commands and enable rules ------------------------------------------------

void RosterWidget::requestChangeStage(qulonglong uid, bool up)
{
    requestStageMove(this, classroomScreenSharing(), classroomRegionAShown(), uid, up);
}

void RosterWidget::requestChangeAuth(qulonglong uid, bool on)
{
    sendEither(on, &CommandUserSettings::authorize, &CommandUserSettings::deauthorize, uid);
}

void RosterWidget::requestChangeMute(qulonglong uid, bool on)
{
    // The tables ask for "on" when the microphone is muted now.
    sendEither(on, &CommandUserSettings::unmute, &CommandUserSettings::mute, uid);
}

void RosterWidget::requestChangeChat(qulonglong uid, bool canChat)
{
    sendEither(canChat, &CommandUserSettings::undoSilence, &CommandUserSettings::silence, uid,
               quint64(0), 0u, 0);
}

void RosterWidget::requestChangeAward(qulonglong uid, bool increase)
{
    requestMemberAward(m_lastAwardTime, uid, increase, {});
}

void RosterWidget::onStartPrivateChat(qulonglong uid)
{
    startPrivateChatAskingOnce(this, this, m_questionTurn, uid,
                               studentCellActs(StudentColumn::PrivateChat));
}

void RosterWidget::onShowPrivateChatDisableTip()
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    if (!state)
        return;
    // One tip, told again on every click; it deletes itself when it hides.
    if (!m_privateChatTip) {
        auto* tip = new BalloonTipInRoom(this);
        tip->setTopmost();
        if (model->isTabletClass()) {
            // Under the finger that touched the cell.
            tip->setPositionFunction(
                [tip] { tip->move(QCursor::pos() - QPoint(tip->width() / 2, tip->height() / 2)); });
        }
        m_privateChatTip = tip;
    }
    const QString text = state->getOnStageUpperLimite() == 0
        ? qtTrId("ID_PrivateChat_1V0NotSupport")
        : qtTrId("ID_PrivateChat_CanNotStartWhenInDiscussing");
    m_privateChatTip->setText(text, Qt::PlainText, false);
    m_privateChatTip->show();
}

void RosterWidget::requestKickout(qulonglong uid)
{
    kickoutAfterDialog<OutMessageBox>(
        this, m_kickoutTurn,
        [this]() -> OutMessageBox* {
            const QPointer<Model> model = Model::getInstance();
            if (!model)
                return nullptr;
            return new OutMessageBox(qtTrId("ID_roster_SystemTip"), model->getEndTime(), this);
        },
        [](const OutMessageBox& dialog) { return dialog.minutes() * 60; }, uid,
        studentCellActs(StudentColumn::Kickout));
}

MemberRule RosterWidget::studentCellActs(int column) const
{
    const QPointer<RosterModel> students = m_studentModel;
    return [students, column](qulonglong uid) {
        return students && students->cellEnabled(uid, column);
    };
}

void RosterWidget::track(const QString& buttonName)
{
    QMap<QString, QVariant> params = rosterTrackParams();
    params.insert(QStringLiteral("button_name"), buttonName);
    ZeqTrack::instance()->track(QStringLiteral("RosterToUse"), params);
}

void RosterWidget::updateUpStageEnableState()
{
    ui->teacherWidget->updateButtonsEnabled();
    const std::optional<bool> enable = upStageEnabled(m_classroom);
    if (!enable)
        return;
    m_assTeaModel->enableUpStage(*enable);
    m_studentModel->enableUpStage(*enable);
    repaintTables();
}

void RosterWidget::updateAwardEnableState()
{
    m_studentModel->enableAward(classroomRegionBShown());
    repaintTables();
}

void RosterWidget::slotEnablePrivateChat()
{
    bool enable = true;
    if (m_classroom && m_classroom->screenSharing()) {
        enable = false;
    } else if (const QPointer<Model> model = Model::getInstance()) {
        const std::shared_ptr<CommandGroup> group = model->getCommandGroup();
        const CommandClassroomState* state = model->getCommandClassroomState();
        if ((group && group->getCurrentState() == RosterClient::kGroupDiscussing)
            || (state && state->getOnStageUpperLimite() == 0))
            enable = false;
    }
    m_studentModel->enablePrivateChat(enable);
    repaintTables();
}

void RosterWidget::onPrivateChatEnabledChanged()
{
    const QPointer<Model> model = Model::getInstance();
    ui->tableView->setColumnHidden(StudentColumn::PrivateChat, !(model && model->isTeacherLike(0)));
}

void RosterWidget::onKickoutEnabledChanged()
{
    ui->tableView->setColumnHidden(StudentColumn::Kickout, !kickoutOffered());
}

void RosterWidget::repaintTables()
{
    // The cells' enabled look follows the flags at once.
    ui->tableView->viewport()->update();
    ui->tableView_2->viewport()->update();
}
