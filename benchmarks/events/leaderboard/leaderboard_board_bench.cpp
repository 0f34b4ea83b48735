#include "base/seeded_random.h"
#include "events/leaderboard/leaderboard_virtual_board.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace Pourwell::Leaderboard
{
namespace
{
constexpr int PoolSize = 20000;
constexpr int DisplayCount = 1000;
constexpr int HighestLevel = 188;
constexpr std::int64_t WeekStart = 1'800'000'000;

/// A pool of the shipped size, with the shipped spread of starts and speeds.
LeaderboardVirtualPool MakePool()
{
    const LeaderboardConfig config = LeaderboardConfig::Default();
    SeededRandom random(7);
    std::vector<LeaderboardVirtualEntry> entries(PoolSize);
    for (int index = 0; index < PoolSize; ++index)
    {
        LeaderboardVirtualEntry& entry = entries[index];
        entry.UserId = "V_" + std::to_string(index);
        entry.Nickname = "Player " + std::to_string(index);
        entry.AvatarId = "avatar_1";
        entry.FrameId = "frame_1";
        entry.Country = config.VirtualCountryAt(index);
        entry.InitialLevel = HighestLevel;
        if (index < DisplayCount)
            continue;
        const float share = static_cast<float>(index - DisplayCount) / (PoolSize - DisplayCount);
        entry.InitialLevel = 0.9f * HighestLevel - share * 0.4f * HighestLevel;
        entry.GrowthRate = 0.004f + 0.016f * static_cast<float>(random.NextDouble());
    }
    return {std::move(entries), HighestLevel, config.HellZoneDepth, config.HellZoneEfficiency};
}

/// The player, who ranks among the virtual ones.
const LeaderboardRowSnapshot Me{.UserId = "me", .Score = 120, .IsMe = true};

/// Scans the boards a minute later at each iteration, from two days into the week on, and then asks what the service
/// asks of them.
template <typename Ask>
void ScanEachMinute(benchmark::State& state, std::initializer_list<LeaderboardVirtualBoard*> boards, Ask ask)
{
    std::int64_t now = WeekStart + 2 * SecondsPerDay;
    for (auto _ : state)
    {
        now += SecondsPerMinute;
        for (LeaderboardVirtualBoard* board : boards)
            board->Scan(WeekStart, now);
        ask();
    }
}

/// What the service asks once a minute: the player's place on the world board and on her country's.
void ScanBothBoardsEachMinute(benchmark::State& state)
{
    const LeaderboardVirtualPool pool = MakePool();
    LeaderboardVirtualBoard world(pool, DisplayCount, std::nullopt);
    LeaderboardVirtualBoard country(pool, DisplayCount, LeaderboardCountry::EN);
    ScanEachMinute(state, {&world, &country}, [&] { benchmark::DoNotOptimize(world.RankOf(Me) + country.RankOf(Me)); });
}
BENCHMARK(ScanBothBoardsEachMinute)->Unit(benchmark::kMicrosecond);

/// The same, with the best rows shown, as the board's tab does.
void ScanAndShowTheWorldBoard(benchmark::State& state)
{
    const LeaderboardVirtualPool pool = MakePool();
    LeaderboardVirtualBoard world(pool, DisplayCount, std::nullopt);
    ScanEachMinute(state, {&world}, [&] { benchmark::DoNotOptimize(world.Rows(Me).size()); });
}
BENCHMARK(ScanAndShowTheWorldBoard)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell::Leaderboard
