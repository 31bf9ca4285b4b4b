#pragma once

#include "rosterperson.h"

#include <QtGlobal>

// The part of a member's record that both roster fronts build alike from the
// client's answers: his live state, devices, counts and group, without the
// management rule. A client object that is gone leaves its fields at their
// defaults.
Roster::Person memberLiveState(qulonglong uid);

// Builds the classic roster's record of one member from the client's answers.
Roster::Person convertRoleBase(qulonglong uid);
