#pragma once

#include "events/leaderboard/leaderboard_service.h"

namespace Pourwell::Leaderboard
{
/// The game's one leaderboard service, built on first use. That throws while its settings are missing or invalid.
class LeaderboardRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/LeaderboardConfig";

    static LeaderboardService& Service();
    static const LeaderboardConfig& Config();
    static const LeaderboardVirtualPool& VirtualPool();
    static LeaderboardPlayer Player();
    /// 0 when the stages cannot be listed.
    static int ProductionMaxLevel();

    /// A tester's shift of the leaderboard's clock alone, for this run.
    static std::int64_t& DevClockOffsetSeconds();
    static std::int64_t NowUnix();
    static void Reset();
};
} // namespace Pourwell::Leaderboard
