#pragma once

#include <memory>

class CommandUserSettings;

// What both roster fronts take from the client alike.
namespace RosterClient {

// A full reload waits this long after the last occasion for one, so that a
// burst of them reloads once.
constexpr int kReloadSettleMs = 1000;

// The groups' state while they discuss; a private chat cannot start then.
constexpr int kGroupDiscussing = 2;

// The per-member command object, fetched afresh; null without a classroom.
std::shared_ptr<CommandUserSettings> userSettings();

} // namespace RosterClient
