#pragma once

#include "base/json.h"

#include "events/common/reward.h"
#include <string_view>

#include <cstdint>
#include <string>
#include <vector>

namespace Pourwell::Core
{
class LegacyWeeklyBoundaryMigration;
}

namespace Pourwell::Arena
{
POURWELL_ENUM(ArenaState, NotJoined, Active, ResultPending);

/// One rival of the season.
struct ArenaBotSaveData
{
    std::string userId;
    std::string nickname;
    std::string avatarId;
    std::string frameId;
    /// A LeaderboardCountry.
    int country = 0;
    float basePerHour = 0.0f;
    /// 31 bits of the user id's hash, which seed the daily multipliers.
    int hash = 0;
    int finalMedals = 0;

    void Normalize();

    bool operator==(const ArenaBotSaveData&) const = default;
    POURWELL_JSON_FIELDS(userId, nickname, avatarId, frameId, country, basePerHour, hash, finalMedals)
};

/// One item of a reward that waits to be claimed.
struct ArenaItemSaveData
{
    /// A DiruItemType.
    int item = 0;
    int count = 0;

    bool operator==(const ArenaItemSaveData&) const = default;
    POURWELL_JSON_FIELDS(item, count)
};

/// The stored state of the weekly medal league.
struct ArenaSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "arena";

    static constexpr int BotCount = 9;
    static constexpr int MaxRank = 10;

    ArenaState state = ArenaState::NotJoined;
    bool hasJoined = false;
    std::int64_t seasonId = 0;
    int rounds = 0;
    int medals = 0;
    int highRound = 0;
    /// Clears made while a result waited to be claimed, which go to the next season with their medals.
    int carriedRounds = 0;
    int carriedMedals = 0;
    int loopIndex = 0;
    int lap = 1;
    int lastRank = 0;
    int pendingGold = 0;
    std::vector<ArenaItemSaveData> pendingItems;
    int rngSeed = 0;
    std::string myUserId;
    std::vector<ArenaBotSaveData> bots;
    bool guideSeen = false;
    int passedCutline = 0;
    std::int64_t cutlineReachedSeasonId = 0;

    Reward PendingReward() const;
    void SetPendingReward(const Reward& reward);
    void Normalize();
    void MigrateWeeklyBoundaries(const Core::LegacyWeeklyBoundaryMigration& migration);

    bool operator==(const ArenaSaveData&) const = default;
    POURWELL_JSON_FIELDS(state, hasJoined, seasonId, rounds, medals, highRound, carriedRounds, carriedMedals, loopIndex,
                         lap, lastRank, pendingGold, pendingItems, rngSeed, myUserId, bots, guideSeen, passedCutline,
                         cutlineReachedSeasonId)
};
} // namespace Pourwell::Arena
