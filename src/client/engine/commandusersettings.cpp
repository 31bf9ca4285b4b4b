/*
 * Front for member and class commands on stage, authorisation, microphone and chat. Commands that
 * name a member resolve the uid first, then send the original arguments with a closure that calls
 * the engine; a few are only recorded and have no closure. Queries count themselves and read the
 * shared state directly. As the work sits in the closure, a query made right after a command need
 * not show its effect yet.
 */
#include "commandusersettings.h"

#include "molehandler.h"
#include "simcommand.h"
#include "simengine.h"
#include "simqueries.h"
#include "simstate.h"

using SimCommand::id;

namespace {
// Takes a pointer to a MemberSpec field, so the four per-member queries share one lookup and one
// rule: an unknown member gives false.
bool memberFlag(quint64 uid, bool MemberSpec::*flag)
{
    const MemberSpec* member = SimState::find(uid);
    return member && member->*flag;
}
} // namespace

CommandUserSettings::CommandUserSettings() = default;

CommandUserSettings::~CommandUserSettings() = default;

void CommandUserSettings::upStage(quint64 uid, bool up)
{
    // The resolved id goes to the engine, while the arguments keep the uid exactly as the caller
    // passed it. The other member commands follow the same split.
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::upStage", {id(uid), up},
                     [who, up] { SimEngine::upStage(who, up); });
}

void CommandUserSettings::upStageAll(bool up)
{
    SimCommand::send("CommandUserSettings::upStageAll", {up}, [up] { SimEngine::upStageAll(up); });
}

// Tracking only: the source is recorded and no engine call follows.
void CommandUserSettings::trackUpStage(const QString& source)
{
    SimCommand::record("CommandUserSettings::trackUpStage", {source});
}

void CommandUserSettings::authorize(quint64 uid)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::authorize", {id(uid)},
                     [who] { SimEngine::authorize(who, true); });
}

// Shares the engine call with authorize(), differing only in the flag, but is sent under its own
// command name.
void CommandUserSettings::deauthorize(quint64 uid)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::deauthorize", {id(uid)},
                     [who] { SimEngine::authorize(who, false); });
}

void CommandUserSettings::authorizeAll(bool on, bool everyone)
{
    // Both flags are passed on unchanged; which members they cover is decided by the engine, not
    // here.
    SimCommand::send("CommandUserSettings::authorizeAll", {on, everyone},
                     [on, everyone] { SimEngine::authorizeAll(on, everyone); });
}

void CommandUserSettings::mute(quint64 uid)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::mute", {id(uid)}, [who] { SimEngine::mute(who, true); });
}

void CommandUserSettings::unmute(quint64 uid)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::unmute", {id(uid)},
                     [who] { SimEngine::mute(who, false); });
}

void CommandUserSettings::muteAll(bool mute)
{
    SimCommand::send("CommandUserSettings::muteAll", {mute}, [mute] { SimEngine::muteAll(mute); });
}

// The operator and reason go only into the arguments; the engine receives the member, the new
// state and the duration.
void CommandUserSettings::silence(quint64 uid, quint64 operatorId, uint durationSecs, int reason)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::silence",
                     {id(uid), id(operatorId), durationSecs, reason},
                     [who, durationSecs] { SimEngine::silence(who, true, durationSecs); });
}

// Mirrors silence() with the state flag false, and still hands the duration to the engine.
void CommandUserSettings::undoSilence(quint64 uid, quint64 operatorId, uint durationSecs,
                                      int reason)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::undoSilence",
                     {id(uid), id(operatorId), durationSecs, reason},
                     [who, durationSecs] { SimEngine::silence(who, false, durationSecs); });
}

void CommandUserSettings::privateChat(quint64 uid)
{
    // Recorded without resolving the uid, since no closure needs a member.
    SimCommand::record("CommandUserSettings::privateChat", {id(uid)});
}

// The seconds reach the engine with their sign intact, because zero, negative and positive values
// mean different things.
void CommandUserSettings::kickoutUser(quint64 uid, int seconds)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("CommandUserSettings::kickoutUser", {id(uid), seconds},
                     [who, seconds] { SimEngine::kickout(who, seconds); });
}

// Records the drag only; moving a member on or off the stage goes through upStage().
void CommandUserSettings::dragToStage(quint64 uid, bool drag)
{
    SimCommand::record("CommandUserSettings::dragToStage", {id(uid), drag});
}

void CommandUserSettings::restrictAssistantPermission(bool restrict)
{
    SimCommand::send("CommandUserSettings::restrictAssistantPermission", {restrict},
                     [restrict] { SimEngine::restrictAssistantPermission(restrict); });
}

bool CommandUserSettings::isOnStage(quint64 uid) const
{
    SimQueries::hit("CommandUserSettings::isOnStage");
    return memberFlag(uid, &MemberSpec::onStage);
}

bool CommandUserSettings::isAuthorized(quint64 uid) const
{
    SimQueries::hit("CommandUserSettings::isAuthorized");
    return memberFlag(uid, &MemberSpec::authorized);
}

bool CommandUserSettings::isMuted(quint64 uid) const
{
    SimQueries::hit("CommandUserSettings::isMuted");
    return memberFlag(uid, &MemberSpec::muted);
}

bool CommandUserSettings::isSilent(quint64 uid) const
{
    SimQueries::hit("CommandUserSettings::isSilent");
    return memberFlag(uid, &MemberSpec::silent);
}

// Reads a flag of the whole class and does not go through the members, so it is a separate value
// from their isMuted() results.
bool CommandUserSettings::isAllMuted() const
{
    SimQueries::hit("CommandUserSettings::isAllMuted");
    return SimState::get().allMuted;
}

bool CommandUserSettings::isAllAuthorized() const
{
    SimQueries::hit("CommandUserSettings::isAllAuthorized");
    return SimState::get().allAuthorized;
}

bool CommandUserSettings::authorizeByUpStage() const
{
    SimQueries::hit("CommandUserSettings::authorizeByUpStage");
    // The setting is stored packed under its MoleHandler key, so it must be unpacked before it can
    // serve as a bool.
    return SimState::unpackBool(SimState::get().handlerData[MoleHandler::AuthorizeByStage]);
}

bool CommandUserSettings::assistantHasPermission() const
{
    SimQueries::hit("CommandUserSettings::assistantHasPermission");
    return SimState::get().assistantPermission;
}
