#pragma once

#include "base/json.h"

#include "events/leaderboard/leaderboard_country.h"
#include <string_view>

#include <cstdint>
#include <string>
#include <vector>

namespace Pourwell::Core
{
class LegacyWeeklyBoundaryMigration;
}

namespace Pourwell::Leaderboard
{
POURWELL_ENUM(LeaderboardState, NotJoined, Active, ResultPending);

/// One bot of the weekly room.
struct LeaderboardBotSaveData
{
    std::string userId;
    std::string nickname;
    std::string avatarId;
    std::string frameId;
    /// A LeaderboardCountry.
    int country = 0;
    /// The chance of gaining a point in one interval.
    float growthRate = 0.0f;
    int score = 0;

    void Normalize();

    bool operator==(const LeaderboardBotSaveData&) const = default;
    POURWELL_JSON_FIELDS(userId, nickname, avatarId, frameId, country, growthRate, score)
};

/// The stored state of the weekly room.
struct LeaderboardSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "leaderboard";

    static constexpr int BotCount = 9;

    LeaderboardState state = LeaderboardState::NotJoined;
    std::int64_t cycleId = 0;
    int myScore = 0;
    /// Points earned after the room's week ended, which go to the next room.
    int carriedScore = 0;
    int lastRank = 0;
    int pendingGold = 0;
    std::int64_t lastActiveUnix = 0;
    int rngSeed = 0;
    int rngCounter = 0;
    std::string myUserId;
    std::vector<LeaderboardBotSaveData> bots;
    bool guideSeen = false;

    void Normalize();
    void MigrateWeeklyBoundaries(const Core::LegacyWeeklyBoundaryMigration& migration);

    bool operator==(const LeaderboardSaveData&) const = default;
    POURWELL_JSON_FIELDS(state, cycleId, myScore, carriedScore, lastRank, pendingGold, lastActiveUnix, rngSeed,
                         rngCounter, myUserId, bots, guideSeen)
};
} // namespace Pourwell::Leaderboard
