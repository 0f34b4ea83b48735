#include "events/big_catch/ded_ozava_runtime.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using namespace DedOzava;

using StageDedOzavaTest = StageTest;

TEST_F(StageDedOzavaTest, AStageThatFollowsAnotherKeepsThePlayerInTheRace)
{
    const DedOzavaDevActions race = DedOzavaRuntime::CreateDevActions();
    race.Unlock();
    race.JumpToActive();
    ASSERT_TRUE(race.StartRound().Succeeded);
    Play(2);
    Play(2);
    EXPECT_EQ(Stage().Stakes().dedOzavaRound, 1);

    // The opponent only wins against a player who is there, and this one needs longer than it takes to count as away.
    PlayerData::DedOzavaData().bot.stageSeconds = 1000.0;
    Advance(SecondsPerHour);
    EXPECT_EQ(race.Snapshot().PendingResult, DedOzavaRoundResult::Lose);
}
} // namespace
} // namespace Pourwell::Game
