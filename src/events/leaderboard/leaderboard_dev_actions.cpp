/*
 * Edits the stored record, the player's clear level or the clock directly, so that a state that
 * takes a week of play can be reached at once. The edits bypass the service, so bots are played
 * forward and a finished week is settled at the next service call, such as the Snapshot that ends
 * two of the methods.
 */
#include "events/leaderboard/leaderboard_dev_actions.h"

#include "app/player/player_data.h"
#include "base/numbers.h"

namespace Pourwell::Leaderboard
{
bool LeaderboardDevActions::Unlock()
{
    const int level = LeaderboardRuntime::Config().UnlockClearLevel;
    const bool isLocked = PlayerData::ClearLevel() < level;
    if (isLocked)
        PlayerData::SetClearLevel(level);
    return isLocked;
}

bool LeaderboardDevActions::AddScore(int amount)
{
    return MakeLeaderboardRepository().TryMutateAndSave([amount](LeaderboardSaveData& data) {
        // Outside an active room the points go to the score that Claim carries into the next room.
        int& score = data.state == LeaderboardState::Active ? data.myScore : data.carriedScore;
        // A negative amount cannot take the score below zero: 3 and -5 give 0.
        score = std::max(0, SaturatingAdd(score, amount));
        return amount != 0 && data.state != LeaderboardState::NotJoined;
    });
}

LeaderboardSnapshot LeaderboardDevActions::ForceSettle()
{
    const LeaderboardSaveData data = MakeLeaderboardRepository().Read();
    const std::int64_t now = LeaderboardRuntime::NowUnix();
    const std::int64_t week =
        data.state == LeaderboardState::Active ? data.cycleId : LeaderboardSchedule().GetCycleId(now);
    // One second past the week's end: 100 seconds before it, the shift is 101. The floor of 0
    // keeps the clock from moving back.
    ShiftClock(std::max<std::int64_t>(0, LeaderboardSchedule::GetNextCycleStart(week) + 1 - now));
    return Snapshot();
}

LeaderboardSnapshot LeaderboardDevActions::RegenerateBots()
{
    MakeLeaderboardRepository().TryMutateAndSave([](LeaderboardSaveData& data) {
        constexpr int Multiplier = 7919;
        constexpr int Increment = 17;
        const int seed = WrappingAdd(WrappingMultiply(data.rngSeed, Multiplier), Increment);
        // OpenRandom reads a seed of 0 as none at all.
        data.rngSeed = seed == 0 ? 1 : seed;
        data.rngCounter = 0;
        // An empty roster makes the service deal a new one during the Snapshot below.
        data.bots.clear();
        return data.state == LeaderboardState::Active;
    });
    return Snapshot();
}

bool LeaderboardDevActions::ResetSave()
{
    return MakeLeaderboardRepository().TryMutateAndSave([](LeaderboardSaveData& data) {
        data = {};
        return true;
    });
}

bool LeaderboardDevActions::ResetGuide()
{
    return MakeLeaderboardRepository().TryMutateAndSave(
        [](LeaderboardSaveData& data) { return std::exchange(data.guideSeen, false); });
}
} // namespace Pourwell::Leaderboard
