/*
 * Plays small puzzle boards through PlayedBoard and checks that grains, moves, items and the clock
 * keep to the session's rules. Most tests build a level, touch or attach containers, start an
 * item, step the board and compare counts from before and after. A grain can lie in a frame or
 * pipe, fly as a pellet, be held or be collected, so the checks compare sums over these places.
 * The last tests drive the item controller, level clock, sweep planner and stage run directly.
 */
#include "simulation/items/game_item_controller.h"
#include "simulation/session/deep_stage_run.h"
#include "support/puzzle/played_board.h"
#include "support/puzzle/sample_levels.h"

#include <gtest/gtest.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;

// Ids follow the order of the Block calls, 0 to 3 here, and a block that a test adds gets id 4.
// The tests use these ids as literals, so the order must stay.
LevelBuilder RedFrame()
{
    LevelBuilder level(8, 8);
    level.SolidArt({2, 4}, 4, Red).Block(Red, "O1", {0, 0});
    return level.Block(Red, "O2", {1, 0}).Block(Red, "O2", {3, 0}).Block(Red, "O2", {5, 0});
}

struct Stock : IItemStock
{
    int count = 1;

    int GetCount(DiruItemType) override { return count; }
    bool TryConsume(DiruItemType, int amount) override { return (count -= amount) >= 0; }
};

/// Once a second, moves every container to a random art and uses a random item.
void PlayAtRandom(PlayedBoard& board, SeededRandom& random)
{
    GameSession& session = board.session;
    // The draws come in a fixed order: an art for each container, then a container, then an item.
    // TheSameSeedAndInputsPlayTheSameGame hashes the outcome, so an added or moved draw changes
    // its number.
    for (const std::shared_ptr<ContainerModel>& container : session.Containers())
        board.Attach(container->Id(), board.level.Arts[random.Next(CountOf(board.level.Arts))].Id);
    const int id = session.Containers()[random.Next(CountOf(session.Containers()))]->Id();
    const int item = random.Next(4);
    // An item of 1 on a container that can't take a focused fill falls through to the last branch
    // and freezes the timer, as 3 does. The results are dropped, so a refused item just passes the
    // second.
    if (item == 0)
        session.TrySplitContainer(id);
    else if (item == 1 && session.CanFocusedFill(id))
        session.TryStartFocusedFill(id, 1.0f, true);
    else if (item == 2)
        session.TryStartVacuum(id, 2.2f);
    else
        session.TryFreezeTimer(1.0f);
}

TEST(GameSession, NoGrainIsLostOrMadeOnABoardWithEveryGimmickAndItem)
{
    for (int seed = 1; seed <= 6; ++seed)
    {
        PlayedBoard board(EveryGimmickLevel().TimeLimit(900), seed);
        SeededRandom random(seed);
        const int total = board.TotalGrains();
        int clears = 0;
        board.session.Cleared.Add([&] { ++clears; });

        for (int step = 0; !board.session.State().HasEnded(); ++step)
        {
            if (step % GameConfig::SimulateHz == 0)
                PlayAtRandom(board, random);
            board.Step();
            ASSERT_EQ(board.TotalGrains(), total) << "seed " << seed << ", step " << step;
        }
        // The board goes on ticking after its end to show that Cleared is not raised a second
        // time.
        board.Step(60);
        EXPECT_EQ(clears, 1) << "seed " << seed;
        EXPECT_EQ(board.session.AnalyticsFillRatePercent(), 100.0f);
        EXPECT_EQ(board.session.GrantedTimeBonusSeconds(), 35);
    }
}

// The number is the same in every build. If it changes, so does every replay.
TEST(GameSession, TheSameSeedAndInputsPlayTheSameGame)
{
    PlayedBoard board(EveryGimmickLevel(), 7);
    SeededRandom random(7);
    for (int second = 0; second < 6; ++second)
    {
        PlayAtRandom(board, random);
        board.Step(50);
    }
    EXPECT_EQ(board.Hash(), 11290228457097809608u);
}

TEST(GameSession, OnlyTouchedContainersDraw)
{
    PlayedBoard board(RedFrame());
    std::vector<int> required;
    for (const std::shared_ptr<ContainerModel>& container : board.session.Containers())
        required.push_back(container->Required());
    // The first container needs 256 grains. The other 2992 are shared by three, which gives 997
    // each with one left over, and the first of the three takes that one.
    EXPECT_EQ(board.TotalGrains(), 3248);
    EXPECT_EQ(required, (std::vector{256, 998, 997, 997}));

    // Contacts alone must not draw: after 30 steps the frame still has all its grains.
    // TouchContainer starts the flow.
    board.session.SetContainerContacts(1, std::array{FrameContact{"art0", FrameFacing::Down, 0, 63, 4, 7}});
    board.Step(30);
    EXPECT_EQ(board.session.RemainingFrameGrains(), 3248);

    board.session.TouchContainer(1);
    // Each step launches SuctionPerTick pellets and none lands within 20 steps. The 21st step
    // brings in the first batch, so exactly one batch is collected.
    board.Step(20);
    EXPECT_EQ(board.session.Pellets().Count(), 20 * GameConfig::SuctionPerTick);
    board.Step();
    EXPECT_EQ(board.session.CollectedGrains(), GameConfig::SuctionPerTick);
}

TEST(GameSession, ContactsThatReadOneAreaTakeItsGrainsOnceAndDealThemInTurn)
{
    PlayedBoard board(RedFrame());
    const FrameContact area{"art0", FrameFacing::Down, 0, 63, 4, 7};
    FrameContact firstLane = area;
    firstLane.MinEntryLane = firstLane.MaxEntryLane = 0;
    FrameContact thirdLane = area;
    thirdLane.MinEntryLane = thirdLane.MaxEntryLane = 2;
    // Both contacts cover the same area and differ only in entry lane. If each took its own share,
    // one step would launch twice SuctionPerTick.
    board.session.SetContainerContacts(1, std::array{firstLane, thirdLane});
    board.session.TouchContainer(1);
    board.Step();

    std::vector<int> lanes;
    for (const Pellet& pellet : board.session.Pellets().Pellets())
        lanes.push_back(pellet.Lane);
    ASSERT_EQ(CountOf(lanes), GameConfig::SuctionPerTick);
    for (int grain = 0; grain < CountOf(lanes); ++grain)
        EXPECT_EQ(lanes[static_cast<size_t>(grain)], grain % 2 == 0 ? 0 : 2) << grain;
}

TEST(GameSession, ABoardThatRunsOutOfTimeDuringAVacuumCanStillBeCleared)
{
    PlayedBoard board(RedFrame().Pipe({"pipe", "art0", FrameFacing::Left, 7, 2, {Red}}).Block(Red, "O2", {0, 2}));
    const int total = board.TotalGrains();
    ASSERT_TRUE(board.session.TryStartVacuum(0, 2.2f));
    board.Step(30);
    board.session.DebugAdjustRemainingTime(-1000.0f);
    board.Step();
    ASSERT_TRUE(board.session.State().IsFailed());
    // Every grain must count as remaining after the failure, even one that the vacuum had already
    // launched, or the continued board could not be cleared.
    EXPECT_EQ(board.session.RemainingFrameGrains(), total);

    ASSERT_TRUE(board.session.TryContinue(20.0f));
    for (int id = 0; id < 5; ++id)
        board.Attach(id, "art0");
    board.RunToEnd();
    EXPECT_TRUE(board.session.State().IsCleared());
}

// The room made before play holds the whole colour, with the grains already on their way: the vacuum's start moves
// no pellet to new memory.
TEST(GameSession, AVacuumStartsInTheRoomMadeForIt)
{
    PlayedBoard board(RedFrame().Pipe({"pipe", "art0", FrameFacing::Left, 7, 2, {Red}}).Block(Red, "O2", {0, 2}));
    board.Attach(1, "art0");
    board.Step(10);
    ASSERT_GT(board.session.Pellets().Count(), 0);
    // Grains are already in flight, so the room must fit them as well as the vacuum's own. The
    // address is read after this call, because making room may itself move the pellets.
    board.session.PrepareVacuumRoom();
    const Pellet* room = board.session.Pellets().Pellets().data();
    const int inFlight = board.session.Pellets().Count();

    ASSERT_TRUE(board.session.TryStartVacuum(0, 2.2f));
    EXPECT_GT(board.session.Pellets().Count(), inFlight + 1000);
    EXPECT_EQ(board.session.Pellets().Pellets().data(), room);
}

// A finishing fill's short pause is running when the player's shovel starts: the shovel still holds the clock for
// the whole of its own throw.
TEST(GameSession, AnItemStartedDuringAShorterPauseHoldsTheTimerForItsOwnLength)
{
    PlayedBoard board(RedFrame());
    ASSERT_TRUE(board.session.TryStartFocusedFill(1, 0.35f, false));
    board.Step(6);
    const float remaining = board.session.State().RemainingSeconds();
    ASSERT_TRUE(board.session.TryStartFocusedFill(2, 1.0f, true));
    const float held = board.session.FocusedFill().LastDurationSeconds();

    // The cast drops any part of a tick, so this stops at least one tick short of the end, and the
    // two steps below pass it. A throw of 40.6 ticks is checked at 39 and again at 41.
    board.Step(static_cast<int>(held * GameConfig::SimulateHz) - 1);
    EXPECT_TRUE(board.session.IsTimerPaused());
    EXPECT_EQ(board.session.State().RemainingSeconds(), remaining);
    board.Step(2);
    EXPECT_FALSE(board.session.IsTimerPaused());
    EXPECT_LT(board.session.State().RemainingSeconds(), remaining);
}

TEST(GameSession, AReturnedGrainThatFindsNoRoomIsHeld)
{
    PlayedBoard board(RedFrame().Pipe({"pipe", "art0", FrameFacing::Left, 7, 2, {Red}}).Block(Red, "O2", {0, 2}));
    const int total = board.TotalGrains();
    ASSERT_TRUE(board.session.TryStartFocusedFill(1, 60.0f, false));
    board.Step(600); // The pipe fills the gap that the grains left.
    board.session.CancelFocusedFill();
    // Frames and pipes together hold fewer than all the grains, so some came back to no free
    // place. They still count as remaining, which keeps the total whole.
    ASSERT_LT(board.session.Frames().Count() + board.session.Pipes().Count(), total);
    EXPECT_EQ(board.session.RemainingFrameGrains(), total);

    for (int id = 0; id < 5; ++id)
        board.Attach(id, "art0");
    board.RunToEnd();
    EXPECT_TRUE(board.session.State().IsCleared());
}

// Serving the free block on the right with the left side's diru would leave the iced block nothing to reach.
TEST(GameSession, TheVacuumKeepsDiruWithinItsGroup)
{
    LevelBuilder level(9, 6);
    // The hole takes column 4 over the full height, so the two sides are cut off from each other,
    // each with one art and one container.
    level.Hole({4, 0, 1, 6}).SolidArt({1, 4}, 2, Red).SolidArt({6, 4}, 2, Red);
    PlayedBoard board(level.Block(Red, "O2", {0, 0}, {Gimmick::Ice(1)}).Block(Red, "O2", {6, 0}));
    ASSERT_TRUE(board.session.TryStartVacuum(1, 2.2f));
    board.Attach(0, "art0");
    board.RunToEnd();
    EXPECT_TRUE(board.session.State().IsCleared());
}

/// Where each grain of a colour lies, by its source: the art's id, or the pipe's after a slash.
std::set<std::tuple<std::string, int, int>> GrainsOf(const GameSession& session, ColorType color)
{
    std::set<std::tuple<std::string, int, int>> grains;
    const auto add = [&](const std::string& source, const DiruGrid& grid) {
        for (int y = 0; y < grid.Height(); ++y)
        {
            for (int x = 0; x < grid.Width(); ++x)
            {
                if (grid.Get(x, y).IsDiru && grid.Get(x, y).Color == color)
                    grains.emplace(source, x, y);
            }
        }
    };
    for (const FrameEntry& entry : session.Frames().Entries())
        add(entry.ArtId, entry.Frame->Grid());
    // A pipe's grid has its own x and y, which can repeat those of its art. The added pipe id
    // keeps such grains from merging in the set.
    for (const std::shared_ptr<PipeModel>& pipe : session.Pipes().Pipes())
        add(pipe->Spec().TargetArtId + "/" + pipe->Id(), pipe->Grid());
    return grains;
}

TEST(GameSession, TheVacuumSendsEachGrainFromItsOwnSourceIntoTheNextLaneOfItsContainer)
{
    LevelBuilder level(10, 8);
    level.SolidArt({0, 4}, 2, Red).SolidArt({6, 4}, 2, Red).Pipe({"pipe", "art1", FrameFacing::Left, 5, 2, {Red}});
    PlayedBoard board(level.Block(Red, "O2", {0, 0}).Block(Red, "O2", {3, 0}).Block(Red, "O1", {6, 0}));
    const auto before = GrainsOf(board.session, Red);
    ASSERT_TRUE(board.session.TryStartVacuum(0, 2.2f));

    std::vector<std::string> sources;
    std::map<int, int> launchedTo;
    for (const Pellet& pellet : board.session.Pellets().Pellets())
    {
        const std::string source = pellet.SourcePipeId.empty()
                                       ? pellet.SourceArtId.Text()
                                       : pellet.SourceArtId.Text() + "/" + pellet.SourcePipeId.Text();
        EXPECT_TRUE(before.contains({source, pellet.Start.x, pellet.Start.y})) << source;
        const ContainerModel& target = *board.session.Containers()[pellet.TargetContainerId];
        // Each container counts its own pellets from 0. With a width of 4 its lanes would run 0,
        // 1, 2, 3, 0.
        EXPECT_EQ(pellet.Lane, launchedTo[target.Id()]++ % target.Interior().Width());
        EXPECT_EQ(pellet.Reservation, PelletReservation::Vacuum);
        // Only a change of source is added, so a source whose pellets came in two separate runs
        // would be listed twice and fail the check below.
        if (sources.empty() || sources.back() != source)
            sources.push_back(source);
    }
    EXPECT_EQ(sources, (std::vector<std::string>{"art0", "art1", "art1/pipe"}));
    EXPECT_EQ(board.session.Pellets().Count() + CountOf(GrainsOf(board.session, Red)), CountOf(before));
}

TEST(GameSession, ASplitHandsEverythingToThePieces)
{
    LevelBuilder level(8, 8);
    level.SolidArt({2, 4}, 2, Red).Block(Red, "O2", {0, 0}, {Gimmick::Key(LockGrade::Gold)});
    PlayedBoard board(level.Block(Red, "O2", {4, 0}, {Gimmick::Lock(LockGrade::Gold)}));
    GameSession& session = board.session;
    board.Attach(0, "art0");
    board.Step(22);
    const int total = board.TotalGrains();
    EXPECT_EQ(session.GetSplitBlockReason(1), ItemBlockReason::Locked);

    ASSERT_TRUE(session.TrySplitContainer(0));
    // Four pieces replace one container beside the untouched one. The key goes to a single piece,
    // and no pellet is still bound for the old id.
    EXPECT_EQ(session.Containers().size(), 5u);
    EXPECT_EQ(std::ranges::count_if(session.Containers(), [](const auto& each) { return each->Gimmicks().HasKey(); }),
              1);
    EXPECT_EQ(session.Pellets().PendingFor(0), 0);
    EXPECT_EQ(board.TotalGrains(), total);
    EXPECT_TRUE(session.IsSplitPiece(*session.ResolveContainer(session.Board().OwnerAt({1, 1}))));
}

// The pieces of a container that was drawing go on drawing where they lie, without a touch of their own.
TEST(GameSession, ThePiecesOfATouchedContainerDrawWhereTheyLie)
{
    LevelBuilder level(8, 8);
    PlayedBoard board(level.SolidArt({2, 4}, 2, Red).Block(Red, "O2", {2, 2}).Block(Red, "O2", {0, 0}));
    GameSession& session = board.session;
    session.TouchContainer(0);
    ASSERT_TRUE(session.TrySplitContainer(0));
    ASSERT_TRUE(session.TrySplitContainer(1));
    for (const std::shared_ptr<ContainerModel>& piece : session.Containers())
    {
        // All pieces get the same contact, so only the touch can tell them apart. Those with an x
        // of 2 or more come from container 0, the touched one.
        session.SetContainerContacts(piece->Id(), std::array{FrameContact{"art0", FrameFacing::Down, 0, 63, 4, 7}});
        EXPECT_EQ(session.IsTouched(piece->Id()), piece->Origin().x >= 2) << piece->Id();
    }
    board.Step(30);
    for (const std::shared_ptr<ContainerModel>& piece : session.Containers())
        EXPECT_EQ(piece->Collected() + session.Pellets().PendingFor(piece->Id()) > 0, piece->Origin().x >= 2)
            << piece->Id();
}

TEST(GameSession, MovesRespectNeighboursPathsGroupsAndPortals)
{
    PlayedBoard board(EveryGimmickLevel());
    GameSession& session = board.session;
    EXPECT_FALSE(session.TryCommitContainer(0, {1, 0})) << "another container";
    EXPECT_FALSE(session.TryCommitContainer(2, {3, 5})) << "a path of another colour";
    EXPECT_TRUE(session.TryCommitContainer(0, {3, 5}));
    EXPECT_FALSE(session.TryCommitContainer(4, {8, 0})) << "a member of a group";
    EXPECT_TRUE(session.TryCommitGroup("pair", {0, 1}));
    EXPECT_EQ(session.Board().OwnerAt({8, 2}), 5);

    const ContainerList dragged{session.ResolveContainer(0)};
    session.PickUpContainer(0);
    // Without an offset the container stays at {3, 5}, away from the left wall. Three cells to the
    // left bring it to x 0, and the transit then puts it at {12, 5}.
    EXPECT_FALSE(session.TryPortalTransit(dragged, {}, PortalWall::Left));
    EXPECT_TRUE(session.TryPortalTransit(dragged, {-3, 0}, PortalWall::Left));
    EXPECT_EQ(dragged[0]->Origin(), (CellPos{12, 5}));
}

TEST(GameItemController, SpendsAnItemOnlyForAnEffect)
{
    PlayedBoard board(RedFrame().Glass(1));
    Stock stock;
    GameItemController items(board.session, stock, 10.0f, 1.0f, 2.2f);

    EXPECT_EQ(items.RequestItem(DiruItemType::FocusedFill).Outcome(), ItemUseOutcome::Targeting);
    // A refused target leaves the item selected, which is why the next request for the same item
    // cancels it.
    EXPECT_EQ(items.TryUseTarget(1).FailureReason(), ItemBlockReason::GlassDiru);
    EXPECT_EQ(items.RequestItem(DiruItemType::FocusedFill).Outcome(), ItemUseOutcome::Cancelled);
    items.RequestItem(DiruItemType::Split);
    EXPECT_EQ(items.TryUseTarget(0).FailureReason(), ItemBlockReason::InvalidTarget);
    EXPECT_EQ(items.TryUseTarget(1).Outcome(), ItemUseOutcome::Applied);
    EXPECT_EQ(items.SelectedItem(), DiruItemType::None);
    // Stock keeps one count for all item types, and it began at 1. The split was the first use to
    // spend it, so the refused targets and the cancelled request cost nothing.
    EXPECT_EQ(items.RequestItem(DiruItemType::FreezeTimer).FailureReason(), ItemBlockReason::NoInventory);
}

TEST(LevelState, AFreezeAbsorbsOnlyRunningTimeAndAClearBeatsTheClock)
{
    LevelState state(1.0f);
    ASSERT_TRUE(state.TryFreezeTimer(2.0f));
    EXPECT_FALSE(state.TryFreezeTimer(2.0f));
    state.Tick(5.0f, 1, 0, false);
    state.TryPauseTimer(0.5f);
    // The tick before passed false and used up none of the freeze. Of these 3 seconds the freeze
    // takes 2 and the pause 0.5, so 0.5 runs off the clock of 1.
    state.Tick(3.0f, 1, 0, true);
    EXPECT_EQ(state.RemainingSeconds(), 0.5f);
    // This tick is longer than the half second left, but the first count is now 0, so the board is
    // cleared and not failed.
    state.Tick(1.0f, 0, 0, true);
    EXPECT_TRUE(state.IsCleared());
    EXPECT_FALSE(state.TryContinue(20.0f));
}

TEST(ShovelSweepScheduler, ThrowsFromLeftToRightInAtMostThreeSweeps)
{
    // Four sources are given, one more than the limit of three sweeps. Plan also reorders the
    // caller's own list, so the sample at x 2 moves ahead of the one at x 9.
    std::vector<FrameSourceSample> samples = {{"a", {9, 1}}, {"a", {2, 2}}, {"b", {}}, {"c", {}}, {"d", {}}};
    const ShovelSweepPlan plan = ShovelSweepScheduler::Plan(samples, 1.0f);
    EXPECT_EQ(samples.front().Position.x, 2);
    EXPECT_EQ(plan.sweeps.size(), 3u);
    EXPECT_FLOAT_EQ(plan.delays.front(), 0.15f);
    EXPECT_FLOAT_EQ(plan.totalSeconds, 1.66f);
}

TEST(DeepStageRun, CarriesAtLeastASecondToTheNextBoard)
{
    LevelData level;
    // Two boards allow one advance. It raises the 0.4 seconds left to 1, and the refused second
    // call must not replace that with 30.
    level.Boards.resize(2);
    DeepStageRun run(std::make_shared<LevelData>(level));
    EXPECT_TRUE(run.TryAdvance(0.4f));
    EXPECT_FALSE(run.TryAdvance(30.0f));
    EXPECT_EQ(run.StartingSeconds(), 1.0f);
}
} // namespace
} // namespace Pourwell::Core
