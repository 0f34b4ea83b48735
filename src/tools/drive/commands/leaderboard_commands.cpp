#include "base/format.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
using namespace Leaderboard;

namespace
{
/// "Active 3 2": the state of the weekly room, the player's clears this week and rank in it.
void ExpectLeaderboard(Driver& driver, const JourneyLine& line)
{
    const auto standing = [] {
        const LeaderboardSnapshot week = LeaderboardRuntime::Service().Snapshot();
        return Format("{0} {1} {2}", week.State, week.MyWeeklyScore, week.MyWeeklyRank);
    };
    driver.WaitUntil([&] { return standing().starts_with(line.Text()); }, "The weekly room is " + standing());
}
} // namespace

void AddLeaderboardCommands(CommandRegistry& registry)
{
    registry.Add("expect-leaderboard", ExpectLeaderboard);
}
} // namespace Pourwell::Drive
