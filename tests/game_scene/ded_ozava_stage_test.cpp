/*
 * Plays stages while the race runs and checks how the two affect each other: the fish that a clear
 * earns, what an exit costs, and where the fish counter lies on the HUD. A round is started before
 * its stage, so that the stage carries it in its stakes. Results are read from the race's
 * snapshot, the stage participant and the saved data, which some tests also change directly to
 * reach a state without playing for it.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/ded_ozava/ui/ded_ozava_exit_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using namespace Core;
using namespace DedOzava;

class DedOzavaStageTest : public StageTest
{
protected:
    static DedOzavaDevActions StartRound()
    {
        // The order matters: the race is unlocked and made active before a round can start. The
        // actions are returned because tests read the race through their Snapshot.
        const DedOzavaDevActions race = DedOzavaRuntime::CreateDevActions();
        race.Unlock();
        race.JumpToActive();
        EXPECT_TRUE(race.StartRound().Succeeded);
        return race;
    }

    /// A confirmed exit, and whether it counted for the race.
    static bool Leave(StageExitIntent intent = StageExitIntent::Home)
    {
        // The exit chain writes its outcome into this shared result, so the flag is read after
        // CommitAll.
        const auto result = std::make_shared<GameExitChainResult>();
        GameExitChainFactory::For(Stage().LevelIndex(), intent, "Test", result).CommitAll();
        return result->DedOzavaGiveUpRecorded;
    }

    static int FailedStages() { return PlayerData::Feature<DedOzava::DedOzavaSaveData>().userStagesFailed; }
};

TEST_F(DedOzavaStageTest, AStageThatFollowsAnotherKeepsThePlayerInTheRace)
{
    const DedOzavaDevActions race = StartRound();
    Play(2);
    Play(2);
    EXPECT_EQ(Stage().Stakes().dedOzavaRound, 1);

    // The opponent only wins against a player who is there, and this one needs longer than it takes to count as away.
    PlayerData::Feature<DedOzava::DedOzavaSaveData>().bot.stageSeconds = 1000.0;
    // An hour holds 3.6 of the opponent's stages at 1000 seconds each, enough for it to win
    // against a player who stays.
    Advance(SecondsPerHour);
    EXPECT_EQ(race.Snapshot().PendingResult, DedOzavaRoundResult::Lose);
}

TEST_F(DedOzavaStageTest, TheFishCounterCoversNoCellOfABoardThatReachesTheTopOfItsRoom)
{
    StartRound();
    // A tall board whose top row meets the HUD, with a container in its top right cell.
    for (const Vec2Int shape : {Vec2Int{540, 960}, Vec2Int{480, 800}, Vec2Int{540, 1170}, Vec2Int{720, 960}})
    {
        Screen::SetSize(shape.x, shape.y);
        Play(139);
        UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
        const Ref<SceneObject> counter = hud.Object().FindDescendant("DedOzavaFishCounter");
        // A hidden counter could pass the overlap checks without being seen, so it must be active
        // first.
        ASSERT_TRUE(counter && counter->IsActiveInHierarchy());
        const Rect pill = UiRect::Of(*counter).ScreenRect();
        // A cell's point is its centre.
        const Core::BoardGeometry& geometry = Session().Geometry();
        // The board's outer corner lies half a cell past the last centre. On a board of 8 x 10 the
        // last centre is (7, 9), so the corner is (7.5, 9.5) and the cell's lower left is (6.5,
        // 8.5).
        const Vec2 corner{static_cast<float>(geometry.Width()) - 0.5f, static_cast<float>(geometry.Height()) - 0.5f};
        const Vec2 low = Camera::Main()->WorldToScreen(corner - Vec2{1.0f, 1.0f});
        const Vec2 high = Camera::Main()->WorldToScreen(corner);
        const Rect topRightCell{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_FALSE(pill.Overlaps(topRightCell)) << shape.x << "x" << shape.y;
        for (const char* button : {"HomeButton", "RestartButton", "PauseButton"})
        {
            const Rect rect = UiRect::Of(*hud.Object().FindDescendant(button)).ScreenRect();
            EXPECT_FALSE(pill.Overlaps(rect)) << button << " at " << shape.x << "x" << shape.y;
        }
    }
}

TEST_F(DedOzavaStageTest, AClearCountsTheFishOfTheStageForTheRound)
{
    const DedOzavaDevActions race = StartRound();
    LevelBuilder board(6, 8);
    // The red block is added first and gets id 0. The stone is not among the fish, so a clear is
    // worth exactly one.
    board.SolidArt({2, 6}, 2, ColorType::Red).Block(ColorType::Red, "O2", {2, 0}).Block(ColorType::Stone, "O1", {0, 0});
    Play(board);
    ASSERT_EQ(DedOzavaStageParticipant::Fish().ContainerIds(), std::vector{0});

    Drag({2, 0}, {2, 4});
    ASSERT_TRUE(RunUntil([] { return Stage().IsFinished(); }));
    EXPECT_EQ(race.Snapshot().UserFish, 1);
    EXPECT_EQ(DedOzavaStageParticipant::ClearedFish(), 1);
    EXPECT_EQ(PlayerData::Feature<DedOzava::DedOzavaSaveData>().userStagesCleared, 1);
}

TEST_F(DedOzavaStageTest, LeavingAStageOfTheRoundFailsItOnceAndLosesItsFish)
{
    const DedOzavaDevActions race = StartRound();
    Play(2);
    const int fish = DedOzavaStageParticipant::Fish().Total();
    ASSERT_GT(fish, 0);
    EXPECT_EQ(DedOzavaExitRuntime::FishAtStake(), fish);
    EXPECT_TRUE(DedOzavaExitRuntime::ShouldShowWarning());

    // The first exit uses up the stake. The second, with no new stage between them, has nothing
    // left to give up, so the count stays at 1.
    EXPECT_TRUE(Leave(StageExitIntent::Retry));
    EXPECT_EQ(FailedStages(), 1);
    EXPECT_FALSE(DedOzavaExitRuntime::ShouldShowWarning());
    EXPECT_FALSE(Leave());
    EXPECT_EQ(FailedStages(), 1);
    EXPECT_EQ(race.Snapshot().State, DedOzavaState::Playing);
    EXPECT_EQ(race.Snapshot().UserFish, 0);

    Play(2);
    EXPECT_TRUE(Leave());
    EXPECT_EQ(FailedStages(), 2);
}

TEST_F(DedOzavaStageTest, LeavingCountsNothingOutsideARoundOrAfterItHasEnded)
{
    Play(2);
    EXPECT_EQ(DedOzavaExitRuntime::FishAtStake(), 0);
    EXPECT_FALSE(Leave());

    const DedOzavaDevActions race = StartRound();
    Play(2);
    PlayerData::Feature<DedOzava::DedOzavaSaveData>().state = DedOzavaState::Finished;
    EXPECT_EQ(DedOzavaExitRuntime::FishAtStake(), 0);
    // The flag is true here although no failed stage is added, so a true flag alone does not prove
    // that a failure was counted.
    EXPECT_TRUE(Leave());
    EXPECT_EQ(FailedStages(), 0);
    EXPECT_FALSE(Logged("give-up record rejected"));
}

TEST_F(DedOzavaStageTest, OutsideARoundAStageHasNoFish)
{
    Play(2);
    EXPECT_FALSE(DedOzavaStageParticipant::Fish().IsActive());
    EXPECT_EQ(DedOzavaExitRuntime::FishAtStake(), 0);
}
} // namespace
} // namespace Pourwell::Game
