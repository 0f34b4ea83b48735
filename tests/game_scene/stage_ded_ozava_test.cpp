/*
 * Plays stages during a round of the race in DedOzava and checks the player's presence, the fish
 * counted on a clear, and that nothing is at stake outside a round. StartRound brings the race
 * into a round before a stage is built, because the stage takes its stakes from the race as it
 * stands then.
 */
#include "events/big_catch/ded_ozava_runtime.h"
#include "events/big_catch/ded_ozava_save_data.h"
#include "game_scene/results/stage_ded_ozava.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using namespace Core;
using namespace DedOzava;

class StageDedOzavaTest : public StageTest
{
protected:
    static DedOzavaDevActions StartRound()
    {
        const DedOzavaDevActions race = DedOzavaRuntime::CreateDevActions();
        race.Unlock();
        race.JumpToActive();
        EXPECT_TRUE(race.StartRound().Succeeded);
        return race;
    }
};

TEST_F(StageDedOzavaTest, AStageThatFollowsAnotherKeepsThePlayerInTheRace)
{
    const DedOzavaDevActions race = StartRound();
    // The second stage replaces the first without an exit, and that must not count as leaving the
    // race.
    Play(2);
    Play(2);
    EXPECT_EQ(Stage().Stakes().dedOzavaRound, 1);

    // The opponent only wins against a player who is there, and this one needs longer than it takes to count as away.
    PlayerData::DedOzavaData().bot.stageSeconds = 1000.0;
    // An hour holds three whole stages of 1000 seconds, enough for the opponent to win.
    Advance(SecondsPerHour);
    EXPECT_EQ(race.Snapshot().PendingResult, DedOzavaRoundResult::Lose);
}

TEST_F(StageDedOzavaTest, AClearCountsTheFishOfTheStageForTheRound)
{
    const DedOzavaDevActions race = StartRound();
    LevelBuilder board(6, 8);
    board.SolidArt({2, 6}, 2, ColorType::Red).Block(ColorType::Red, "O2", {2, 0}).Block(ColorType::Stone, "O1", {0, 0});
    Play(board);
    // One of the two blocks carries a fish, so the counts below must come to 1.
    ASSERT_EQ(Stage().Get<StageDedOzava>().Fish().ContainerIds(), std::vector{0});

    Drag({2, 0}, {2, 4});
    ASSERT_TRUE(RunUntil([] { return Stage().IsFinished(); }));
    EXPECT_EQ(race.Snapshot().UserFish, 1);
    EXPECT_EQ(Stage().Stakes().dedOzavaClearedFish, 1);
    EXPECT_EQ(PlayerData::DedOzavaData().userStagesCleared, 1);
}

// StartRound is not called here, so the stage finds no round to join.
TEST_F(StageDedOzavaTest, OutsideARoundAStageHasNoFish)
{
    Play(2);
    EXPECT_FALSE(Stage().Get<StageDedOzava>().Fish().IsActive());
    EXPECT_EQ(Stage().Stakes().dedOzavaFishTotal, 0);
}
} // namespace
} // namespace Pourwell::Game
