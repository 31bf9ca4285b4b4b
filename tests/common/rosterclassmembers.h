#pragma once

// The members of the class the roster fixtures build, by uid, for the tests
// to name them alike.

#include <QtGlobal>

namespace RosterClassMembers {
constexpr quint64 kTeacher = 1; // the local user
constexpr quint64 kAssistant = 2;
constexpr quint64 kAnn = 10;
constexpr quint64 kBob = 11;
constexpr quint64 kCyd = 12; // offline
constexpr quint64 kDee = 13; // a student of group 1, with the groups apart
} // namespace RosterClassMembers
