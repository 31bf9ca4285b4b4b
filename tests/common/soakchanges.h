#pragma once

// Changes the window soaks make on the server's side: each sets the class's
// state as the server would and tells the roster as the client does. What
// they draw comes from the soak, in the soak's order.

#include "clientsim.h"
#include "simstate.h"

inline void toggleOnline(quint64 uid)
{
    ClientSim::changeOnline(uid, !SimState::find(uid) || !SimState::isOnline(*SimState::find(uid)));
}

// Each returns the state it set.
inline bool toggleStage(quint64 uid)
{
    const bool up = !ClientSim::member(uid).onStage;
    ClientSim::setOnStage(uid, up);
    ClientSim::emitStageStateChanged(uid, up);
    ClientSim::emitStageNumChanged(uid);
    return up;
}

inline bool toggleAuthorized(quint64 uid)
{
    const bool on = !ClientSim::member(uid).authorized;
    ClientSim::setAuthorized(uid, on);
    ClientSim::emitAuthorizeStateChanged(uid, on);
    return on;
}

inline bool toggleMuted(quint64 uid)
{
    const bool muted = !ClientSim::member(uid).muted;
    ClientSim::setMuted(uid, muted);
    ClientSim::emitMuteStateChanged(uid, muted);
    return muted;
}

inline void toggleHand(quint64 uid)
{
    ClientSim::changeHand(uid, !ClientSim::member(uid).handUp);
}

// Every student, and only they, banned from the chat or let speak again.
inline void banAllFromChat(bool silenced)
{
    for (const auto& entry : SimState::get().members)
        ClientSim::setSilent(entry.first, silenced && entry.second.role == MemberRole::Student);
    ClientSim::emitSilenceAllStateChanged(silenced, 0, true);
}

// The award count told by either award signal; chance(percent) is the soak's.
template<class Chance>
void sendAward(quint64 uid, quint16 count, Chance&& chance)
{
    ClientSim::setAwardCount(uid, count);
    const AwardUserMap awards {{uid, {count, 1}}, {0, {count, 1}}};
    if (chance(50))
        ClientSim::emitAward({0, 0, 1}, awards);
    else
        ClientSim::emitAwardNew({0, 0, 1}, awards, chance(50));
}
