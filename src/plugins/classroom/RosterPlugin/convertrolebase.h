#pragma once

#include "rosterperson.h"

#include <QtGlobal>

// Builds the classic roster's record of one member from the client's answers.
// A client object that is gone leaves its fields at their defaults.
Roster::Person convertRoleBase(qulonglong uid);
