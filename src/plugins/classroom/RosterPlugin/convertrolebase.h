#pragma once

#include "rosterclientobjects.h"
#include "rostermembership.h"
#include "rosterperson.h"

#include <QPointer>
#include <QtGlobal>

#include <functional>

class Model;

// The part of a member's record that both roster fronts build alike from the
// client's answers: his live state, devices, counts and group, without the
// management rule. A client object that is gone leaves its fields at their
// defaults.
Roster::Person memberLiveState(qulonglong uid);
// The same for a member whose role and group were asked already, read from
// the client's objects of the pass; his standing is left to the caller.
Roster::Person memberLiveState(const RosterClientObjects& client,
                               const RosterMembership::Member& member);

// Builds the classic roster's record of one member from the client's answers.
Roster::Person convertRoleBase(qulonglong uid);
// The same within a pass over many members: the rule, the member's answers
// to it and the client's objects asked once for the pass.
Roster::Person convertRoleBase(const RosterMembership& membership,
                               const RosterClientObjects& client,
                               const RosterMembership::Member& member);

// How the local user stands towards members by the classic roster's rule: the
// local user's own answers are asked once, for a pass over many members.
// Empty without the client's model.
std::function<Roster::Standing(quint64 uid)> classicStanding(const QPointer<Model>& model);
