#pragma once

// How soon after an accepted award a second one for the same member counts as
// the same click repeated: the table view's guard and the windows' per-member
// guard both go by it.
constexpr int kAwardRepeatIntervalMs = 250;
