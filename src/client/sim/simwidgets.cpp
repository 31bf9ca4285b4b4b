/*
 * Keeps what steers the simulated widgets and what they report back. One side queues message box
 * answers, installs a dialog hook and sets avatars; the widget side takes those through the take,
 * hook and avatar calls and leaves records and counts behind. Nearly all of it sits in one
 * WidgetsState, which a reset replaces as a whole. The avatar info source is held apart and
 * survives a reset.
 */
#include "simwidgets.h"

#include "balloontipinroom.h"
#include "cnlhelper.h"
#include "simreset.h"
#include "zeqsettings.h"
#include "zeqtouch.h"

#include <QHash>
#include <QQueue>

#include <algorithm>

namespace {

struct WidgetsState
{
    QQueue<ZeqMessageBox::StandardButton> answers;
    QVector<SimWidgets::MessageBoxRecord> boxes;
    SimWidgets::DialogExecHook dialogHook;
    int dialogExecs = 0;
    // Weak pointers: a tip deleted elsewhere turns null here and is filtered out by liveTips().
    QVector<QPointer<BalloonTipInRoom>> tips;
    QVector<SimWidgets::TipRecord> shownTips;
    QVector<SimWidgets::FramelessRecord> frameless;
    QVector<SimWidgets::GestureGrab> grabs;
    QHash<quint64, QPixmap> avatarOverrides;
    QHash<quint64, int> avatarRequestsByUid;
    int avatarRequests = 0;
    int avatarGenerations = 0;
    int magicAvatarCalls = 0;
};

WidgetsState& state()
{
    static WidgetsState s;
    return s;
}

// Outside WidgetsState on purpose of lifetime: the reset hook does not touch it, so a source stays
// until another replaces it.
SimWidgets::AvatarInfoSource& avatarSource()
{
    static SimWidgets::AvatarInfoSource source;
    return source;
}

const SimResetHook s_resetWidgets([] { state() = WidgetsState(); });

} // namespace

void SimWidgets::queueMessageBoxAnswer(ZeqMessageBox::StandardButton answer)
{
    state().answers.enqueue(answer);
}

int SimWidgets::queuedMessageBoxAnswers()
{
    return state().answers.size();
}

// Returns a copy, so boxes recorded later do not show up in a list already fetched.
QVector<SimWidgets::MessageBoxRecord> SimWidgets::messageBoxes()
{
    return state().boxes;
}

void SimWidgets::setDialogExecHook(DialogExecHook hook)
{
    state().dialogHook = std::move(hook);
}

bool SimWidgets::hasDialogExecHook()
{
    return bool(state().dialogHook);
}

int SimWidgets::dialogExecCount()
{
    return state().dialogExecs;
}

QVector<SimWidgets::TipRecord> SimWidgets::shownTips()
{
    return state().shownTips;
}

QVector<BalloonTipInRoom*> SimWidgets::liveTips()
{
    QVector<BalloonTipInRoom*> live;
    for (const QPointer<BalloonTipInRoom>& tip : qAsConst(state().tips)) {
        if (tip)
            live.append(tip.data());
    }
    return live;
}

QVector<SimWidgets::FramelessRecord> SimWidgets::framelessWindows()
{
    QVector<FramelessRecord> live;
    for (const FramelessRecord& record : qAsConst(state().frameless)) {
        if (record.window)
            live.append(record);
    }
    return live;
}

std::optional<FramelessManager::Options> SimWidgets::framelessOptions(const QWindow* window)
{
    const QVector<FramelessRecord>& all = state().frameless;
    // Searches from the newest record back, so the latest options win: a window recorded with A
    // and then with B answers B, while framelessWindows() lists both.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        // The first test keeps a null argument from matching a record whose window is null.
        if (it->window && it->window == window)
            return it->options;
    }
    return std::nullopt;
}

QVector<SimWidgets::GestureGrab> SimWidgets::gestureGrabs()
{
    return state().grabs;
}

// This setter and the next three write straight into other objects, so replacing WidgetsState on
// reset does not undo them.
void SimWidgets::setTextColor(ZeqColor::ColorLevel level, const QColor& color)
{
    ZeqColor::setTextColor(level, color);
}

void SimWidgets::setUiLocale(const QLocale& locale, const QString& settingsName)
{
    ZeqSettings::instance(settingsName)->setUiLocaleLang(locale);
}

void SimWidgets::setTouchDeviceType(int type)
{
    ZeqTouch::instance()->setDeviceType(type);
}

void SimWidgets::setLatinName(char32_t character, const QString& latin)
{
    CNLHelper::Instance()->addEntry(character, latin);
}

void SimWidgets::setAvatarInfoSource(AvatarInfoSource source)
{
    avatarSource() = std::move(source);
}

void SimWidgets::setAvatar(quint64 uid, const QPixmap& avatar)
{
    state().avatarOverrides.insert(uid, avatar);
}

void SimWidgets::clearAvatarOverrides()
{
    state().avatarOverrides.clear();
}

int SimWidgets::avatarRequests()
{
    return state().avatarRequests;
}

int SimWidgets::avatarRequests(quint64 uid)
{
    // An unknown uid reads as 0 and gains no entry.
    return state().avatarRequestsByUid.value(uid);
}

int SimWidgets::avatarGenerations()
{
    return state().avatarGenerations;
}

int SimWidgets::magicAvatarCalls()
{
    return state().magicAvatarCalls;
}

void SimWidgets::resetAvatarCounters()
{
    // The total and the per-uid counts are cleared together, so they keep adding up. Avatar
    // overrides stay in place.
    WidgetsState& s = state();
    s.avatarRequests = 0;
    s.avatarRequestsByUid.clear();
    s.avatarGenerations = 0;
    s.magicAvatarCalls = 0;
}

bool SimWidgets::takeMessageBoxAnswer(ZeqMessageBox::StandardButton* answer)
{
    // Answers leave in the order they were queued. With two queued, the third call returns false
    // and leaves *answer untouched, so the caller must check the result.
    if (state().answers.isEmpty())
        return false;
    *answer = state().answers.dequeue();
    return true;
}

void SimWidgets::recordMessageBox(const MessageBoxRecord& record)
{
    state().boxes.append(record);
}

const SimWidgets::DialogExecHook& SimWidgets::dialogExecHook()
{
    // Refers to the stored hook itself: setting another hook or a reset replaces it under a caller
    // that still holds the reference. It may be empty, so test it before calling.
    return state().dialogHook;
}

void SimWidgets::countDialogExec()
{
    ++state().dialogExecs;
}

void SimWidgets::registerTip(BalloonTipInRoom* tip)
{
    QVector<QPointer<BalloonTipInRoom>>& tips = state().tips;
    // Drops the entries of deleted tips first, so the list does not grow with every tip ever made.
    tips.erase(std::remove_if(tips.begin(), tips.end(),
                              [](const QPointer<BalloonTipInRoom>& t) { return t.isNull(); }),
               tips.end());
    tips.append(tip);
}

void SimWidgets::recordTipShown(const TipRecord& record)
{
    state().shownTips.append(record);
}

void SimWidgets::recordFrameless(QWindow* window, const FramelessManager::Options& options)
{
    state().frameless.append({window, options});
}

void SimWidgets::recordGestureGrab(const GestureGrab& grab)
{
    state().grabs.append(grab);
}

SimWidgets::AvatarInfo SimWidgets::avatarInfo(quint64 uid)
{
    // Without a source the answer is a default-built AvatarInfo.
    if (avatarSource())
        return avatarSource()(uid);
    return {};
}

bool SimWidgets::avatarOverride(quint64 uid, QPixmap* avatar)
{
    // Looks for the entry rather than the value, so an override set to a null pixmap still counts
    // as one.
    const auto it = state().avatarOverrides.constFind(uid);
    if (it == state().avatarOverrides.cend())
        return false;
    *avatar = *it;
    return true;
}

void SimWidgets::countAvatarRequest(quint64 uid)
{
    ++state().avatarRequests;
    // A new uid starts at 0. After two requests for uid 7 and one for uid 8 the total is 3 and the
    // per-uid counts are 2 and 1.
    ++state().avatarRequestsByUid[uid];
}

void SimWidgets::countAvatarGeneration()
{
    ++state().avatarGenerations;
}

void SimWidgets::countMagicAvatar()
{
    ++state().magicAvatarCalls;
}
