#pragma once

#include "events/leaderboard/leaderboard_runtime.h"

namespace Pourwell::Leaderboard
{
/// A tester's shortcuts through the weekly room.
class LeaderboardDevActions
{
public:
    static LeaderboardSnapshot Snapshot() { return LeaderboardRuntime::Service().Snapshot(); }
    static bool Unlock();
    static LeaderboardCommandResult Join() { return LeaderboardRuntime::Service().Join(); }
    static LeaderboardCommandResult Claim() { return LeaderboardRuntime::Service().Claim(); }
    static bool AddScore(int amount);
    static void ShiftClock(std::int64_t seconds) { LeaderboardRuntime::DevClockOffsetSeconds() += seconds; }
    static void ResetClock() { LeaderboardRuntime::DevClockOffsetSeconds() = 0; }
    /// Moves the clock just past the end of the room's week.
    static LeaderboardSnapshot ForceSettle();
    static LeaderboardSnapshot RegenerateBots();
    static bool ResetSave();
    static bool ResetGuide();
};
} // namespace Pourwell::Leaderboard
