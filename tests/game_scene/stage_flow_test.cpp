/*
 * Plays whole stages and checks what surrounds the board: hearts, the clock, saves, levels of
 * several boards, fallbacks for broken levels, interrupted runs and the camera. Most tests load a
 * small board that one drag clears, then act through touches, the developer actions or the running
 * stage's calls. Results are read from player data, often after a restart, so that what was saved
 * is checked and not only what is in memory. The first touch is the turning point in many of them:
 * it spends the heart, starts the clock and puts the run at stake.
 */
#include "app/application_event_system.h"
#include "app/economy/heart_system.h"
#include "app/economy/level_economy.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "app/save/save_controller.h"
#include "app/stage/last_stage_notice_repository.h"
#include "app/stage/stored_level.h"
#include "base/files.h"
#include "board_view/effects/difficulty_intro_player.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "events/achievements/achievement_save_data.h"
#include "events/achievements/game_stats_save_data.h"
#include "events/coral_garden/ui/coral_garden_stage_participant.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/results/interrupted_run.h"
#include "game_scene/results/stage_recorder.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/ui/clear_banner.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "game_scene/ui/stage_attempt.h"
#include "levels/model/level_json.h"
#include "server/session/online_play_runtime.h"
#include "store/tutorial_progress.h"
#include "support/scenes/stage_test.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/ui_manager.h"

namespace Pourwell::Game
{
namespace
{
using namespace Core;

/// One block, which clears the board when it is dragged from (2, 0) to (2, 4).
LevelBuilder OneMove(int index = 1)
{
    LevelBuilder builder(6, 8);
    builder.Index(index).SolidArt({2, 6}, 2, ColorType::Red).Block(ColorType::Red, "O2", {2, 0});
    return builder;
}

// The stage repeats the same board three times, so that ClearBoard works on each, and lets them
// enter from three directions. Schema, index and time limit are copied to the stage itself, which
// is no board of its own.
LevelData ThreeBoards()
{
    const LevelData board = OneMove().Build();
    LevelData stage{};
    stage.SchemaVersion = board.SchemaVersion;
    stage.Index = board.Index;
    stage.TimeLimit = board.TimeLimit;
    for (const auto enter : {DeepBoardDirection::Down, DeepBoardDirection::Left, DeepBoardDirection::Up})
        stage.Boards.push_back({board, enter});
    return stage;
}

// The fixture registers itself as the owner of its listeners, which is why Add and Remove take
// this.
class StageFlowTest : public StageTest, public Tracked
{
protected:
    static StageDevActions& Dev() { return Stage().Get<StageDevActions>(); }

    // Waits for the board to be cleared and not for the stage to finish. With several boards the
    // first comes long before the second.
    void ClearBoard()
    {
        Drag({2, 0}, {2, 4});
        ASSERT_TRUE(RunUntil([] { return Session().State().IsCleared(); }));
    }

    // No frame is stepped between the request and the return, so the outcome has to be raised
    // within the request itself; if it came later, a default outcome would be returned.
    StageClearOutcome ForceClear()
    {
        StageClearOutcome result;
        Stage().Cleared.Add(this, [&](const StageClearOutcome& outcome) { result = outcome; });
        EXPECT_TRUE(Dev().RequestForceClear().Succeeded);
        return result;
    }

    // The scene can be active while the transition still runs, so both conditions are needed
    // before a test goes on.
    bool Reaches(SceneName scene)
    {
        return RunUntil(
            [=] { return Scenes::Active().Name() == EnumName(scene) && !SceneTransitions::IsInProgress(); });
    }
};

TEST_F(StageFlowTest, TheFirstTouchCostsAHeartThatTheClearGivesBack)
{
    Play(OneMove());
    // Two seconds pass and the clock still shows its full 120, since time runs from the first
    // touch and not from the stage's start.
    RunFor(2.0);
    EXPECT_EQ(Dev().RemainingSeconds(), 120.0f);
    EXPECT_FALSE(RunningStage::IsGameStarted());

    // A drag that ends where it began is still a touch: it takes the heart from 5 to 4, starts the
    // clock, and is the first of the two drags counted below.
    Drag({2, 0}, {2, 0});
    EXPECT_EQ(PlayerData::Heart(), 4);
    EXPECT_LT(Dev().RemainingSeconds(), 120.0f);

    std::vector<int> advances;
    LevelEconomy::ClearLevelAdvanced.Add(this, [&](int level) { advances.push_back(level); });
    ClearBoard();
    EXPECT_EQ(PlayerData::Heart(), 5);
    EXPECT_EQ(PlayerData::ClearLevel(), 1);
    // One entry, so the advance was announced once. The stored level is already 2, the one to play
    // next, while the clear level is 1.
    EXPECT_EQ(advances, std::vector{1});
    EXPECT_EQ(StoredLevel::Read(), 2);
    EXPECT_EQ(Stage().Run.DragCount, 2);
    EXPECT_EQ(Stage().Run.FilledBlocks, 1);

    RunningStage::ReloadForLevel(2);
    ASSERT_TRUE(Reaches(SceneName::GameScene));
    EXPECT_EQ(RunningStage::CurrentLevelIndex(), 2);
}

TEST_F(StageFlowTest, TheSaveThatFirstKeepsANewClearGivesItsHeartBackToo)
{
    // A kill after any of the clear's saves must not keep the clear and lose its heart.
    struct Written
    {
        int clearLevel;
        int hearts;
    };
    std::vector<Written> saves;
    // Notes the clear level and the hearts as they stand at the end of each save, in order, so the
    // very first save that holds the clear can be examined.
    SaveController::SaveCompleted.Add(this, [&] { saves.push_back({PlayerData::ClearLevel(), PlayerData::Heart()}); });
    Play(OneMove());
    Drag({2, 0}, {2, 0});
    ASSERT_EQ(PlayerData::Heart(), 4);
    ClearBoard();
    // The listener writes to a local vector, so it is removed before any later save could reach
    // it.
    SaveController::SaveCompleted.Remove(this);

    const auto firstWithClear = std::ranges::find_if(saves, [](const Written& save) { return save.clearLevel == 1; });
    ASSERT_NE(firstWithClear, saves.end());
    // The refund has to be in the same save as the clear. With 4 here, a kill right after that
    // save would cost the player a heart for a cleared stage.
    EXPECT_EQ(firstWithClear->hearts, 5);
    EXPECT_EQ(PlayerData::Heart(), 5);
}

// The hearts go from 7 to 6 and back to 7. A refund limited to the cap would lose what the player
// was given above it.
TEST_F(StageFlowTest, HeartsGivenAboveTheCapAreWholeAgainAfterAClear)
{
    PlayerData::SetHeart(7);
    Play(OneMove());
    Drag({2, 0}, {2, 0});
    ASSERT_EQ(PlayerData::Heart(), 6);
    ClearBoard();
    Restart();
    EXPECT_EQ(PlayerData::Heart(), 7);
}

// With unlimited hearts there is no refund that could bring a save with it, so the clear must be
// saved on its own account. The restart then shows that the level and the achievement counters
// were in that save.
TEST_F(StageFlowTest, AClearThatCostNoHeartIsSavedAtOnce)
{
    HeartSystem::AddHeartUnlimitedTime(60);
    Play(OneMove());
    ClearBoard();
    EXPECT_FALSE(Stage().HeartSpent);
    EXPECT_FALSE(SaveController::IsSaveRequired());

    Restart();
    EXPECT_EQ(PlayerData::ClearLevel(), 1);
    EXPECT_EQ(PlayerData::Feature<Achievements::AchievementSaveData>().noAssistClears, 1);
    EXPECT_EQ(PlayerData::Feature<Achievements::AchievementSaveData>().blocksFilled, 1);
}

TEST_F(StageFlowTest, WithoutAHeartTheDragIsCancelled)
{
    PlayerData::SetLastHeartUsedTime(Now());
    PlayerData::SetHeart(0);
    Play(OneMove());
    int refusals = 0;
    Stage().Get<StageStarter>().HeartMissing.Add(this, [&] { ++refusals; });

    // The drag aims for (2, 3), yet the block stays at (2, 0), is not marked as touched, and the
    // session has not begun. A refusal must leave the run as if nobody had touched it.
    Drag({2, 0}, {2, 3});
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(ContainerAt({2, 0}));
    EXPECT_FALSE(Session().IsTouched(ContainerAt({2, 0})->Id()));
    EXPECT_FALSE(Session().IsStarted());
}

// Level 9 leads straight on to 10, and from 10 on the way goes to the lobby. Level 500 has no
// successor: its clear names 500 again and leaves a notice pending, which level 10 does not.
TEST_F(StageFlowTest, FromLevelTenAClearLeadsToTheLobby)
{
    Play(9);
    const StageClearOutcome ninth = ForceClear();
    EXPECT_EQ(ninth.nextLevel, 10);
    EXPECT_FALSE(ninth.returnsToLobby);
    Play(10);
    EXPECT_TRUE(ForceClear().returnsToLobby);
    EXPECT_FALSE(LastStageNoticeRepository::TryGetPendingLevel());

    Play(OneMove(500));
    EXPECT_EQ(ForceClear().nextLevel, 500);
    EXPECT_EQ(LastStageNoticeRepository::TryGetPendingLevel(), 500);
}

// Listeners throw before and after the clear and the saves fail as well. The outcome must still
// arrive and the clear level still rise, with the errors logged.
TEST_F(StageFlowTest, AnErrorOnTheWayDoesNotLoseTheClear)
{
    Play(OneMove());
    const auto fail = [] { throw InvalidOperationError("broken"); };
    Stage().Clearing.Add(this, fail);
    Stage().Finished.Add(this, fail);
    FailSaves();

    EXPECT_EQ(ForceClear().nextLevel, 2);
    EXPECT_EQ(PlayerData::ClearLevel(), 1);
    EXPECT_TRUE(TakeError("broken"));
    // Takes the remaining logged errors, which the failing saves brought about on purpose.
    TakeErrors();
    FailSaves(false);
}

TEST_F(StageFlowTest, ATimeOutDropsTheBlockAndAContinueResumes)
{
    Desktop::InstallGamesServiceStandIn();
    Play(OneMove());
    int fails = 0;
    Stage().Failed.Add(this, [&] { ++fails; });
    // Before any fail there is nothing to continue, so the call is refused.
    EXPECT_FALSE(RunningStage::ResumeAfterContinue());

    for (int round = 1; round <= 2; ++round)
    {
        const Vec2 from = Session().Containers().front()->Origin().ToVec2();
        Press(from);
        // The block is held one cell above its start when the time runs out. It must land there,
        // so round 1 ends at (2, 1) and round 2, starting from there, at (2, 2).
        Lead(from + Vec2{0, 1});
        Dev().ChangeTime(-1000.0f);
        RunFor(0.1);
        Release();
        EXPECT_EQ(fails, round);
        EXPECT_EQ(Session().Containers().front()->Origin(), (CellPos{2, round}));
        EXPECT_FALSE(Stage().Input->IsEnabled());

        GameServices::UI().CloseAllPopups();
        ASSERT_TRUE(RunningStage::ResumeAfterContinue());
        // A continue sets the clock to 20 seconds on both rounds.
        EXPECT_EQ(Dev().RemainingSeconds(), 20.0f);
    }
    // Two fails and two continues later the hearts are still 4: the first touch paid for the whole
    // run. The continues do count as assistance.
    EXPECT_EQ(PlayerData::Heart(), 4);
    EXPECT_FALSE(Stage().Run.NoAssist());

    RunningStage::ExitToMenu();
    // Leaving and reporting together must produce one entry, not one for each call.
    RunningStage::ReportStageEndIfNeeded();
    ASSERT_EQ(PlayerData::Feature<Achievements::GameStatsSaveData>().pending.size(), 1u);
    EXPECT_EQ(PlayerData::Feature<Achievements::GameStatsSaveData>().pending[0].Find("result")->stringValue, "fail");
}

// Play fails no run before its first touch, whose heart and attempt the fail's offers and reports rely on. The
// developer's forced fail begins the run first, as that touch would, and a time cut before it leaves some time.
TEST_F(StageFlowTest, TheDeveloperFailsOnlyARunThatHasBegun)
{
    Play(OneMove());
    RunFor(1.0);
    // Of the 120 seconds, a cut of 1000 would leave none and is refused, while a cut of 100 leaves
    // 20 and is accepted. Neither begins the run.
    EXPECT_FALSE(Dev().ChangeTime(-1000.0f).Succeeded);
    EXPECT_TRUE(Dev().ChangeTime(-100.0f).Succeeded);
    EXPECT_FALSE(Stage().IsStageStarted());

    // The forced fail takes the heart and opens an attempt, as a first touch would, so what
    // follows a fail finds both.
    EXPECT_TRUE(Dev().RequestForceFail().Succeeded);
    EXPECT_TRUE(Session().State().IsFailed());
    EXPECT_EQ(PlayerData::Heart(), 4);
    EXPECT_TRUE(StageAttempt::TryGetActiveStageAttemptId());
}

TEST_F(StageFlowTest, ThreeBoardsCarryTheirTimeAndCostOneHeart)
{
    Play(ThreeBoards());
    for (int board = 1; board < 3; ++board)
    {
        ClearBoard();
        const float carried = Dev().RemainingSeconds();
        EXPECT_FALSE(Stage().IsFinished());
        WaitForInput();
        EXPECT_EQ(Dev().DeepBoardIndex(), board);
        EXPECT_TRUE(Session().IsStarted());
        // The clock stands still while one board goes and the next comes, so the time left at the
        // clear is the time the next board starts with.
        EXPECT_NEAR(Dev().RemainingSeconds(), carried, 0.05f);
        EXPECT_EQ(PlayerData::Heart(), 4);
        // A single scope is left, so the old board has been taken away by the time the new one
        // accepts input.
        EXPECT_EQ(Stage().Object().GetAllInChildren<BoardScope>().size(), 1u);
    }
    ClearBoard();
    EXPECT_TRUE(Stage().IsFinished());
    EXPECT_EQ(PlayerData::Heart(), 5);
}

TEST_F(StageFlowTest, AStageGivenUpBetweenTwoBoardsBuildsNoFurtherBoard)
{
    // The home button takes the player's tap while the cleared board waits to move aside.
    Play(ThreeBoards());
    ClearBoard();
    RunningStage::FreezeForAbandon();
    // Two seconds are enough for the next board to have come. The session is still the cleared
    // one, so the change of boards was dropped.
    RunFor(2.0);
    EXPECT_TRUE(Session().State().IsCleared());
    EXPECT_EQ(Stage().Object().GetAllInChildren<BoardScope>().size(), 1u);
}

TEST_F(StageFlowTest, WhatIsLeftOfABoardMovesAsideWithIt)
{
    Play(ThreeBoards());
    const Ref<SceneObject> leftOver = Board().ContainersRoot->Child(0);
    const Vec2 place = leftOver->LocalPosition();
    Dev().SkipDeepBoard();
    RunFor(0.9);
    // The position in the world has changed while the local one has not: the parent moves and
    // carries along whatever is still on it.
    EXPECT_NE(leftOver->Position(), place);
    EXPECT_EQ(leftOver->LocalPosition(), place);
}

TEST_F(StageFlowTest, ADeveloperJumpsBetweenBoardsAndClearsTheWholeStage)
{
    Play(ThreeBoards());
    Dev().ChangeTime(-20.0f);
    // Board 0 is the one being played and the indices end at 2, so both 0 and 3 are refused.
    EXPECT_FALSE(Dev().JumpToDeepBoard(0).Succeeded);
    EXPECT_FALSE(Dev().JumpToDeepBoard(3).Succeeded);
    // The index counts from 0 and the message from 1, so index 1 is announced as board 2.
    EXPECT_EQ(Dev().JumpToDeepBoard(1).Message, "2번 보드로 이동합니다");
    // The 20 seconds cut before the jump stay cut: 120 less 20 is carried to the new board, which
    // counts as started without a touch.
    EXPECT_EQ(Dev().RemainingSeconds(), 100.0f);
    EXPECT_TRUE(Session().IsStarted());
    Step();
    EXPECT_EQ(ForceClear().clearedLevel, 1);
}

TEST_F(StageFlowTest, GoingOfflineEndsTheDrag)
{
    Play(OneMove());
    Press({2, 0});
    Lead({2, 2});
    Server::OnlinePlayRuntime::Gate().ReportNetworkAvailability(false);
    Lead({2, 0});
    Release();
    // The block is two cells high. Dropped at (2, 2) it covers row 3 as well; had it followed the
    // lead back to (2, 0), it would end at row 1 and this cell would be empty.
    EXPECT_TRUE(ContainerAt({2, 3}));
    Server::OnlinePlayRuntime::Gate().ReportNetworkAvailability(true);
    Server::OnlinePlayRuntime::Gate().ReportServerTimeSynchronized();
    EXPECT_TRUE(Stage().Input->IsEnabled());
}

TEST_F(StageFlowTest, AHardStageExplainsItsNewGimmickOnceItsIntroHasGone)
{
    // Marks all tutorials as completed but the one for ice, so ice is the one gimmick left to
    // explain.
    PlayerData::SetDiruGimmickTutorialCompletedMask(~Store::TutorialBit(Store::DiruGimmickTutorialType::Ice));
    LevelData level = OneMove().Block(ColorType::Red, "O2", {4, 0}, {Gimmick::Ice(1)}).Build();
    level.Difficulty = StageDifficulty::Hard;
    Resources::Override("LevelData/1", LevelJson::Write(level).Dump());
    const TexturePtr picture = Sprites::Find("tutorial/gimmicks/Ice")->texture;
    ASSERT_FALSE(picture->IsLoadedAhead());
    StageLevel::Request(1);
    Scenes::Load(EnumName(SceneName::GameScene));

    const auto introPlays = [] { return static_cast<bool>(Scenes::FindFirst<View::DifficultyIntroPlayer>()); };
    const auto tutorialIsOpen = [] { return static_cast<bool>(Scenes::FindFirst<GimmickTutorialPopup>()); };
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(PourwellCompositionRoot::Stage()); }));
    ASSERT_TRUE(introPlays());
    // The board's building read the tutorial's picture, so that opening it later does not.
    EXPECT_TRUE(picture->IsLoadedAhead());
    // Goes on frame by frame, so a tutorial that opened over the intro for even one frame would be
    // noticed.
    while (introPlays())
    {
        ASSERT_FALSE(tutorialIsOpen());
        Step(1);
    }
    EXPECT_TRUE(tutorialIsOpen());
    // Confirms as the player's tap would; the stage accepts input after that.
    Scenes::FindFirst<GimmickTutorialPopup>()->Confirmed.Raise();
    WaitForInput();
}

TEST_F(StageFlowTest, ABrokenLevelFallsBackToTheFirstAndABrokenFirstToTheLobby)
{
    Resources::Override("LevelData/7", "{");
    Play(7);
    EXPECT_EQ(RunningStage::CurrentLevelIndex(), 1);

    // With level 1 broken too there is nothing left to fall back to. The lobby must be reached
    // through the reported failure and not by waiting for a time-out, and no level counts as
    // running afterwards.
    Resources::Override("LevelData/1", "{");
    StageLevel::Request(1);
    RunningStage::ReloadForLevel(1);
    EXPECT_TRUE(Reaches(SceneName::LobbyScene));
    EXPECT_TRUE(TakeError("레벨 구성 실패"));
    EXPECT_FALSE(Logged("timed out"));
    EXPECT_EQ(RunningStage::CurrentLevelIndex(), 0);
}

// Three absences are compared: before the first touch nothing is marked, after it the marker is
// set and coming back removes it, and a kill while away leaves it for the next start.
TEST_F(StageFlowTest, AStakeIsMarkedOnlyWhileTheAppIsAwayFromAStartedStage)
{
    Play(OneMove());
    CoralGarden::CoralGardenStageParticipant::CaptureForTests(3);
    ApplicationEventSystem::OnAppStateBackground.Raise();
    EXPECT_TRUE(PlayerData::GetInterruptedRun().IsEmpty());

    Drag({2, 0}, {2, 1});
    ApplicationEventSystem::OnAppStateBackground.Raise();
    ApplicationEventSystem::OnAppStateForeground.Raise();
    EXPECT_TRUE(PlayerData::GetInterruptedRun().IsEmpty());

    ApplicationEventSystem::OnAppStateBackground.Raise();
    // Restarting without a return to the foreground plays the part of a kill while the app was
    // away.
    Restart();
    PlayerDataInterruptedRunStore store;
    int losses = 0;
    const InterruptedRunTracker::Recorders recorders{.CoralGarden = [&] { ++losses; }};
    // The marker names level 1 and has the second of its three flags set, the one that leads to
    // the CoralGarden recorder.
    EXPECT_EQ(InterruptedRunTracker(store).RecoverOnBoot(recorders), InterruptedRunMarker(1, false, true, false));
    Restart();
    // The first recovery has used the marker up and saved that, so a second start finds nothing
    // and the loss stays at one.
    InterruptedRunTracker(store).RecoverOnBoot(recorders);
    EXPECT_EQ(losses, 1);
}

TEST_F(StageFlowTest, AStakeLeftByAKillStaysForTheNextStartWhenItsRecoveryCannotBeSaved)
{
    Play(OneMove());
    CoralGarden::CoralGardenStageParticipant::CaptureForTests(3);
    Drag({2, 0}, {2, 1});
    ApplicationEventSystem::OnAppStateBackground.Raise();
    Restart();

    // Reading still works, so the recovery finds the marker, but each other file step fails and
    // its result cannot be stored.
    Files::SetFaultHook([](std::string_view step, const Files::Path&) {
        if (step != "read")
            throw IoError("The disk is full.");
    });
    InterruptedRunRuntime::RecoverOnBoot();
    Files::SetFaultHook({});
    EXPECT_TRUE(TakeError("recover failed"));
    // A later save, once there is room again, must not write the marker away unacted on.
    SaveController::Save(true);
    // Starts from the save on disk. The marker must still be in it, so that a later start can
    // settle the stake.
    Restart();
    EXPECT_EQ(PlayerData::GetInterruptedRun(), InterruptedRunMarker(1, false, true, false));
}

TEST_F(StageFlowTest, TheCameraFollowsTheScreen)
{
    Play(OneMove());
    // One screen is narrow and one nearly square, so that the width limits the view in one case
    // and the height in the other.
    for (const Vec2Int size : {Vec2Int{400, 1000}, Vec2Int{900, 1000}})
    {
        Screen::SetSize(size.x, size.y);
        Step(2);
        const Rect view = Camera::Main()->View();
        // Cells are centred on whole numbers, so the 6 by 8 board reaches from -0.5 to 5.5 and
        // 7.5. The corners checked here lie a little outside it, which asks for a margin all
        // round.
        EXPECT_TRUE(view.Contains({-0.9f, -0.6f}) && view.Contains({5.9f, 7.6f}));
        // A camera far enough away would show any board, so the view must also stay below 9 by 16
        // in at least one direction.
        EXPECT_TRUE(view.width < 9.0f || view.height < 16.0f);
    }
}

TEST(CameraFit, CentresTheContentInTheFreeBand)
{
    const Rect content{0, 0, 4, 11.6f};
    const CameraFit even = CameraFit::Solve(content, {500, 1000}, {100, 100});
    EXPECT_EQ(even.center, content.Center());
    // A half height of 7.5 shows 15 units on 1000 pixels. The insets leave 800 pixels, or 12
    // units, which holds the content's 11.6.
    EXPECT_FLOAT_EQ(even.halfHeight, 7.5f);

    const CameraFit crowded = CameraFit::Solve(content, {500, 1000}, {200, 420});
    // The insets leave 380 pixels, or 7.6 of the 20 units shown, less than the content needs: the
    // zoom stops at 10 instead of shrinking the board to fit. The centre drops by 1.59 to about
    // 4.21, which puts the content above the middle of the screen.
    EXPECT_FLOAT_EQ(crowded.halfHeight, 10.0f);
    EXPECT_NEAR(crowded.center.y, 5.8f - 10.0f * (0.304f - 0.145f), 0.01f);

    // Here the width decides. The screen is half as wide as it is high, so a half height of 12
    // shows 12 units across, for content 11 wide.
    EXPECT_FLOAT_EQ(CameraFit::Solve({0, 0, 11, 4}, {500, 1000}, {}).halfHeight, 12.0f);
}

TEST(ClearBanner, PicksOneAndTimesIt)
{
    // The last argument overrides the others: when it is true no banner is picked. Without it the
    // order of the first three decides, from OtterRace down.
    EXPECT_EQ(ClearBannerPriority::Pick(true, true, true, true), ClearBannerKind::None);
    EXPECT_EQ(ClearBannerPriority::Pick(true, true, true, false), ClearBannerKind::OtterRace);
    EXPECT_EQ(ClearBannerPriority::Pick(false, true, true, false), ClearBannerKind::CoralGarden);
    EXPECT_EQ(ClearBannerPriority::Pick(false, false, true, false), ClearBannerKind::RuruzuzaZirur);
    EXPECT_EQ(ClearBannerPriority::Pick(false, false, false, false), ClearBannerKind::None);
    const std::map<ClearBannerKind, bool> coralHidden{{ClearBannerKind::CoralGarden, false},
                                                      {ClearBannerKind::RuruzuzaZirur, true}};
    // A banner that is listed but hidden is passed over in favour of the next visible one, and an
    // empty map gives none.
    EXPECT_EQ(ClearBannerPriority::PickVisible(coralHidden, false), ClearBannerKind::RuruzuzaZirur);
    EXPECT_EQ(ClearBannerPriority::PickVisible({}, false), ClearBannerKind::None);
    // The curve hesitates at first: a quarter of the time brings 0.08 of the way, five eighths
    // already 0.885.
    EXPECT_NEAR(ClearBannerTiming::CoralHesitateEase(0.25f), 0.08f, 1e-6f);
    EXPECT_NEAR(ClearBannerTiming::CoralHesitateEase(0.625f), 0.885f, 1e-6f);
    // The path counts down and includes both ends, so equal ends give a single step and not an
    // empty path.
    EXPECT_EQ(ClearBannerTiming::MarkerPath(5, 2), (std::vector{5, 4, 3, 2}));
    EXPECT_EQ(ClearBannerTiming::MarkerPath(3, 3), std::vector{3});
}
} // namespace
} // namespace Pourwell::Game
