#pragma once

#include "events/arena/arena_config.h"
#include "events/arena/arena_save_data.h"

namespace Pourwell
{
class CountedRandom;
}

namespace Pourwell::Leaderboard
{
class LeaderboardVirtualPool;
}

// The rivals are virtual players whose medals follow a fixed curve, so the board is the same after every restart.
namespace Pourwell::Arena
{
namespace ArenaRoster
{
/// Why no roster can be drawn, if none can. displayCount is the number of players that the leaderboard shows.
std::optional<std::string> FindObstacle(const ArenaConfig& config, const Leaderboard::LeaderboardVirtualPool& pool,
                                        int displayCount);
/// Throws InvalidOperationError when the pool cannot fill a country's quota.
std::vector<ArenaBotSaveData> Create(const ArenaConfig& config, const Leaderboard::LeaderboardVirtualPool& pool,
                                     CountedRandom& rng);
ArenaBotSaveData FromPool(int index, const Leaderboard::LeaderboardVirtualPool& pool, const ArenaConfig& config);
} // namespace ArenaRoster

namespace ArenaBotMedals
{
struct Rate
{
    float basePerHour = 0.0f;
    int hash = 0;
};

/// Over the bytes of the text in little-endian UTF-16.
int Fnv1a32(std::string_view text);
/// The pool's first entry is the most active.
Rate Coefficients(int poolIndex, std::string_view userId, const ArenaConfig& config);
double DailyMult(int hash, int dayIndex, const ArenaConfig& config);
int MedalsAt(const ArenaBotSaveData& bot, double elapsedHours, const ArenaConfig& config);
} // namespace ArenaBotMedals

namespace ArenaRanking
{
/// Negative when A ranks ahead: by more medals, and then by the smaller id.
int Compare(int medalsA, std::string_view idA, int medalsB, std::string_view idB);
/// From 1, among others given as medals and id.
int RankOf(int myMedals, std::string_view myId, const std::vector<std::pair<int, std::string>>& others);
} // namespace ArenaRanking
} // namespace Pourwell::Arena
