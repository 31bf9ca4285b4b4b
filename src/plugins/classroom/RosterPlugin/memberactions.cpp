#include "memberactions.h"

#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandusersettings.h"
#include "model.h"
#include "organization.h"
#include "rosterawards.h"
#include "rosterclient.h"
#include "thememessagebox.h"
#include "windowawardguard.h"
#include "zeqtime.h"
#include "zequsersettings.h"
#include "zequtils.h"

#include <QDebug>

namespace {

constexpr int kStageAreaSettleMs = 15;
// Where a move onto the stage came from, for the client's tracking.
constexpr char kStageSource[] = "花名册上下台";
constexpr char kFirstTipKey[] = "hasShownPrivateChatFirstTip";

void sendUpStage(qulonglong uid, bool up)
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings)
        return;
    settings->upStage(uid, up);
    if (up)
        settings->trackUpStage(QString::fromUtf8(kStageSource));
}

bool hasShownPrivateChatFirstTip()
{
    return ZeqUserSettings::instance()
        ->getUserSettings(QString::fromLatin1(kFirstTipKey), false)
        .toBool();
}

void sendPrivateChat(qulonglong uid)
{
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->privateChat(uid);
}

} // namespace

std::optional<bool> upStageEnabled(bool screenShareFlag, bool regionA, bool regionB, bool sharing,
                                   bool videoInRegionB)
{
    if (screenShareFlag && sharing)
        return std::nullopt;
    if (screenShareFlag)
        return regionA || (regionB && videoInRegionB);
    // Without the flag, sharing rules out region B but not region A: with only region B shown and
    // the video in it, the answer is true until sharing starts, then false.
    return regionA || (regionB && !sharing && videoInRegionB);
}

std::optional<bool> upStageEnabled(const ClassroomInterface* classroom)
{
    const QPointer<Model> model = Model::getInstance();
    return upStageEnabled(model && model->getScreenShareFlag(),
                          classroom && classroom->regionAShown(),
                          classroom && classroom->regionBShown(),
                          classroom && classroom->screenSharing(),
                          classroom && classroom->hasAbility(ClassroomInterface::VideoInRegionB));
}

void requestStageMove(QWidget* window, bool sharing, bool regionA, qulonglong uid, bool up)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    // A shared screen covers the stage: show the stage area first and let it
    // settle before the member moves.
    if (model->getScreenShareFlag() && sharing && !regionA) {
        // Asked from a window that is gone: nobody waits for it.
        if (!window)
            return;
        if (CommandClassroomState* state = model->getCommandClassroomState())
            state->setStageAreaVisible(true);
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "call setStageAreaVisible" << uid;
        QTimer::singleShot(kStageAreaSettleMs, window, [uid, up] {
            QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "call upstage" << uid;
            sendUpStage(uid, up);
        });
        return;
    }
    sendUpStage(uid, up);
}

bool stillAllowed(const MemberRule& allows, qulonglong uid, const char* command)
{
    if (allows && allows(uid))
        return true;
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << command << "dropped, the member may no longer be acted on:" << uid;
    return false;
}

void startPrivateChatAskingOnce(QObject* context, QWidget* parent, ModalTurn& turn,
                                qulonglong uid, MemberRule allows)
{
    if (hasShownPrivateChatFirstTip()) {
        sendPrivateChat(uid);
        return;
    }
    // The flag is written only once the question closes: until then a
    // second click would ask again, over the first question.
    std::shared_ptr<void> taken = turn.take();
    if (!taken)
        return;
    // Asked once the click is over, as the kick-out dialog is.
    const QPointer<QWidget> window(parent);
    QTimer::singleShot(0, context, [context, window, uid, allows, taken]() mutable {
        const std::shared_ptr<void> held = std::move(taken);
        // Another window may have asked meanwhile.
        if (hasShownPrivateChatFirstTip()) {
            if (stillAllowed(allows, uid, "privateChat"))
                sendPrivateChat(uid);
            return;
        }
        if (!window)
            return;
        const QPointer<QObject> alive(context);
        const ZeqMessageBox::StandardButton answer = ThemeMessageBox<0>::question(
            window, ZeqUtils::getMessageBoxTitle(QMessageBox::Question),
            qtTrId("ID_PrivateChat_FirstTip"), ZeqMessageBox::Yes | ZeqMessageBox::No,
            ZeqMessageBox::Yes);
        // Asked once per user, whatever the answer.
        ZeqUserSettings::instance()->setUserSettings(QString::fromLatin1(kFirstTipKey), true);
        if (alive && window && answer == ZeqMessageBox::Yes
            && stillAllowed(allows, uid, "privateChat"))
            sendPrivateChat(uid);
    });
}

void requestMemberAward(WindowAwardGuard& guard, quint64 uid, bool increase,
                        const std::function<void(bool online)>& announce)
{
    const QDateTime now = ZeqTime::getDateTime();
    if (guard.refuses(uid, now))
        return;
    const QPointer<Model> model = Model::getInstance();
    if (!model) {
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "null";
        return;
    }
    if (announce)
        announce(model->isOnline(uid));
    if (sendMemberAward(*model, uid, increase))
        guard.sent(uid, now);
}

bool kickoutOffered()
{
    const QPointer<Model> model = Model::getInstance();
    const Organization* organization = model ? model->getOrganization() : nullptr;
    return model && model->isTeacherLike(0) && organization
        && organization->kickoutStudentEnabled();
}

void sendKickout(qulonglong uid, int seconds)
{
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->kickoutUser(uid, seconds);
}
