#pragma once

#include "modalturn.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class ClassroomInterface;
class WindowAwardGuard;

// What both roster fronts do alike when the user acts on one member, and the
// rule that says when members may be moved onto the stage.

// Whether members may be moved onto the stage. Empty while a shared screen
// holds the stage under the screen-share flag: the cells keep what they had.
std::optional<bool> upStageEnabled(bool screenShareFlag, bool regionA, bool regionB, bool sharing,
                                   bool videoInRegionB);
// The same rule read from the client's screen-share flag and the classroom
// as they are now; a missing classroom shows no region.
std::optional<bool> upStageEnabled(const ClassroomInterface* classroom);

// Moves uid onto or off the stage. While a shared screen covers the stage the
// stage area is shown first and the move follows once it has settled, unless
// the window that asked for it is gone by then.
void requestStageMove(QWidget* window, bool sharing, bool regionA, qulonglong uid, bool up);

// Whether the front's tables, as they stand now, let the user act on uid.
// Asked only while the context that gave it lives.
using MemberRule = std::function<bool(qulonglong uid)>;

// Whether a command asked for before a dialog may still go out once it has
// closed: the member's record may have changed, or gone, meanwhile. Logs
// what it drops.
bool stillAllowed(const MemberRule& allows, qulonglong uid, const char* command);

// Starts a private chat with uid. The first time for this user a question
// over parent asks first, once the click is over; the chat starts only when
// it is answered yes, parent and context outlived it and allows still holds
// for uid. While the question holds turn, a further first-time request is
// dropped.
void startPrivateChatAskingOnce(QObject* context, QWidget* parent, ModalTurn& turn,
                                qulonglong uid, MemberRule allows);

// An award or penalty clicked on uid. Refused while the guard holds one sent
// to him a moment ago; announce hears of it before it goes out, and a sent
// one is noted in the guard.
void requestMemberAward(WindowAwardGuard& guard, quint64 uid, bool increase,
                        const std::function<void(bool online)>& announce);

// Whether the local user may remove members at all: the school decides
// whether its teachers may.
bool kickoutOffered();

// Removes uid from the class for the given seconds.
void sendKickout(qulonglong uid, int seconds);

// Opens the kick-out dialog that open builds (null: nothing to ask) once the
// click that asked for it is over: run from the click itself, its loop could
// take the table still handling the click with it. The member is removed for
// the seconds read from the dialog only when it was accepted, it, its window
// and context all outlived it, and allows still holds for uid. While the
// dialog holds turn, from the request until it has closed, a further request
// is dropped.
template<class Dialog>
void kickoutAfterDialog(QObject* context, ModalTurn& turn, std::function<Dialog*()> open,
                        std::function<int(const Dialog&)> secondsOf, qulonglong uid,
                        MemberRule allows)
{
    std::shared_ptr<void> taken = turn.take();
    if (!taken)
        return;
    QTimer::singleShot(0, context, [context, open, secondsOf, uid, allows, taken]() mutable {
        // Given back when this ends, even if the window went meanwhile.
        const std::shared_ptr<void> held = std::move(taken);
        const QPointer<QObject> alive(context);
        const QPointer<Dialog> dialog = open();
        if (!dialog)
            return;
        const int result = dialog->exec();
        // A window that goes takes its dialog along.
        const bool intact = alive && dialog;
        const int seconds = dialog ? secondsOf(*dialog) : 0;
        delete dialog.data();
        if (intact && result == QDialog::Accepted && stillAllowed(allows, uid, "kickout"))
            sendKickout(uid, seconds);
    });
}
