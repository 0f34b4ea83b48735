/*
 * Checks the gimmicks that hold board cells or steer containers: garages, generators, lifts,
 * barricades, rockets, coloured paths and portals. Most tests share one pattern: build the system
 * on a board of 6 by 6, report fills or step it, and compare the bottom row or the owner of a
 * cell. Blocks inside a gimmick stay sealed until it lets them out. The portal tests need no
 * shared board, since they ask a PortalNetwork for its answer directly.
 */
#include "base/log.h"
#include "simulation/board/board_grid.h"
#include "simulation/gimmicks/barricade_system.h"
#include "simulation/gimmicks/color_path_system.h"
#include "simulation/gimmicks/garage_system.h"
#include "simulation/gimmicks/generator_system.h"
#include "simulation/gimmicks/lift_system.h"
#include "simulation/gimmicks/portal_network.h"
#include "simulation/gimmicks/rocket_dock_system.h"
#include "support/puzzle/level_builder.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
using testing::ElementsAre;
using Cells = std::vector<CellPos>;

class BoardGimmicks : public testing::Test
{
protected:
    // Ids run from 0 in list order, so a block's index can be compared with the board's owner id.
    // The shape covers a single cell.
    static ContainerList SealedBlocks(int count, const ContainerGimmickOptions& gimmicks = {})
    {
        ContainerList blocks;
        for (int id = 0; id < count; ++id)
        {
            blocks.push_back(std::make_shared<ContainerModel>(id, Red, *TestShapes().Get("O1"), 0, gimmicks));
            blocks.back()->Seal();
        }
        return blocks;
    }

    /// The bottom row, with # for a blocked cell.
    std::string BottomRow() const
    {
        std::string row;
        for (int x = 0; x < board.Width(); ++x)
            row += board.IsBlocked({x, 0}) ? '#' : '.';
        return row;
    }

    BoardGrid board{BoardGeometry(BoardSpec{6, 6})};
    const ComponentLookup onlyComponent = [](int) { return 0; };
    // Refuses every area, as if a dragged container were over it.
    const SpawnAreaTest dragInTheWay = [](std::span<const CellPos>) { return false; };
    // Reports every cell as shut under a garage, so nothing may be placed.
    const CellPredicate closedGarage = [](CellPos) { return true; };
};

TEST_F(BoardGimmicks, EveryGarageCountsTheFillsThatItAccepts)
{
    const ContainerList blocks = SealedBlocks(1);
    // Unsealed first, so that the seal found later must come from the GarageSystem.
    blocks[0]->Unseal();
    const std::vector<GarageSpec> specs{{"signal", 0, 0, 2, 1, 0, None, std::vector{Red, Blue, Red}},
                                        {"blue", 2, 0, 1, 1, 1, Blue},
                                        {"plain", 4, 0, 1, 1, 2}};
    GarageSystem garages(specs, std::array{0}, board, blocks);
    std::vector<int> lit;
    garages.Garages()[0]->SlotLit.Add([&](int slot) { lit.push_back(slot); });
    // The first red lights slot 0 and counts one of two for the plain garage. The second lights
    // slot 2, the next unlit red, and opens the plain garage at column 4. The third finds no red
    // slot left, and the blue garage has ignored all three.
    for (const char* expected : {"###.#.", "###...", "###..."})
    {
        garages.NotifyOutsideContainerFilled(Red);
        EXPECT_EQ(BottomRow(), expected);
    }
    EXPECT_TRUE(blocks[0]->IsSealed());
    // One blue lights the middle slot and meets the blue garage's count of one, so both open
    // together.
    garages.NotifyOutsideContainerFilled(Blue);
    EXPECT_EQ(BottomRow(), "......");
    EXPECT_FALSE(blocks[0]->IsSealed());
    EXPECT_THAT(lit, ElementsAre(0, 2, 1));
}

TEST_F(BoardGimmicks, AGeneratorWaitsForRoomAndFreesItsBodyWhenUsedUp)
{
    const ContainerList blocks = SealedBlocks(2);
    const auto generator = std::make_shared<GeneratorModel>(
        GeneratorSpec{"g", 1, 0, GeneratorOrientation::Horizontal, 2, GeneratorFacing::Up}, blocks);
    std::vector<bool> blocked;
    generator->BlockedChanged.Add([&](bool isBlocked) { blocked.push_back(isBlocked); });
    GeneratorSystem system({generator}, board, onlyComponent);
    // With the exit under a garage nothing comes out, and both blocks remain for the second
    // attempt.
    system.PlaceFirstBlocks(closedGarage);
    EXPECT_EQ(generator->Remaining(), 2);
    system.PlaceFirstBlocks();
    system.Step();
    EXPECT_EQ(board.OwnerAt({1, 1}), 0);
    EXPECT_FALSE(blocks[0]->IsSealed());

    board.Remove(0);
    // The exit is free on the board, but a drag over it makes the generator wait instead of
    // placing the block.
    system.Step(dragInTheWay);
    EXPECT_TRUE(generator->IsWaitingForDrag());
    // After that wait, 33 clear steps aren't enough and the next one brings the block out.
    for (int step = 0; step < 33; ++step)
        system.Step();
    EXPECT_TRUE(blocks[1]->IsSealed());
    EXPECT_EQ(BottomRow(), ".##...");
    system.Step();
    EXPECT_FALSE(blocks[1]->IsSealed());
    // The body leaves its two cells in the same step as the last block. That block stands in row 1
    // and so isn't seen here.
    EXPECT_EQ(BottomRow(), "......");
    EXPECT_THAT(blocked, ElementsAre(true, true, false));
}

TEST_F(BoardGimmicks, ALiftRisesWithAllItsBlocksOnceNothingHoldsItDown)
{
    const ContainerList blocks = SealedBlocks(2);
    const auto lift = std::make_shared<LiftModel>(LiftSpec{"L", 0, 0, 3, 1}, blocks, Cells{{0, 0}, {1, 0}});
    int secondComponent = 0;
    LiftSystem system({lift}, board, [&](int id) { return id == 1 ? secondComponent : 0; });
    // Container 9 lies in the lift's third cell, which no block of the lift uses, and still holds
    // it down.
    board.Commit(9, {2, 0}, Cells{{0, 0}});
    system.Step();
    board.Remove(9);
    system.Step(dragInTheWay);
    // None of these three steps may raise the lift; the IsRisen check after the failed attempt
    // covers them as well.
    system.Step({}, closedGarage);

    // Block 1 now reports another component, so the lift can put down block 0 but not block 1.
    secondComponent = 1;
    std::vector<std::string> log;
    const Log::Sink previous = Log::SetSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    system.Step();
    // The sink writes to a local list, so it has to be replaced before the test ends.
    Log::SetSink(previous);
    // The message says that lift L could not put its inner block 1 at (1, 0).
    EXPECT_THAT(log, ElementsAre("[LiftSystem] 리프트 L: 안쪽 블록 1를 (1, 0)에 올리지 못했다."));
    // Block 0 has been taken off again: the lift rises with all its blocks or with none.
    EXPECT_EQ(board.OwnerAt({0, 0}), -1);
    EXPECT_FALSE(lift->IsRisen());

    secondComponent = 0;
    system.Step();
    EXPECT_TRUE(lift->IsRisen());
    EXPECT_FALSE(blocks[1]->IsSealed());
    EXPECT_EQ(blocks[1]->AbsoluteCells(), (Cells{{1, 0}}));
}

TEST_F(BoardGimmicks, ABarricadeLosesItsBaseWithItsLastSegment)
{
    BarricadeSystem system(std::array{BarricadeSpec{"b", 1, 0, BarricadeDirection::Right, 3}}, board);
    // The base is at column 1 and its three segments reach to column 4. Each fill removes the
    // farthest segment, the third takes the base too, and further fills change nothing.
    for (const char* expected : {".####.", ".###..", ".##...", "......", "......"})
    {
        EXPECT_EQ(BottomRow(), expected);
        system.NotifyContainerFilled();
    }
    EXPECT_EQ(system.Barricades()[0]->Remaining(), 0);
}

TEST_F(BoardGimmicks, ARocketFreesItsRouteFromTheBackAndDocksOnce)
{
    RocketDockSystem system(std::array{RocketDockSpec{"r", CellRect{0, 0, 5, 1}.Cells()}}, board);
    std::vector<int> events;
    system.Rockets()[0]->Advanced.Add([&](RocketDockModel& rocket) { events.push_back(rocket.StepsRemaining()); });
    system.Rockets()[0]->Docked.Add([&](RocketDockModel&) { events.push_back(-1); });
    // Two advances free one cell each from the back. The third frees the remaining three and
    // docks, with Advanced raised before Docked, and the fourth fill raises no event.
    for (const char* expected : {"#####.", ".####.", "..###.", "......"})
    {
        EXPECT_EQ(BottomRow(), expected);
        system.NotifyContainerFilled();
    }
    EXPECT_THAT(events, ElementsAre(2, 1, 0, -1));
}

TEST_F(BoardGimmicks, AColourChangeOnAPathGivesGraceUntilThePathIsLeft)
{
    ColorPathSystem paths(std::vector<ColorPathCellSpec>{{0, 0, Blue}, {1, 0, Blue}, {2, 0, Yellow}});
    const ContainerList blocks = SealedBlocks(2, {.LayerColor = Blue});
    ContainerModel& block = *blocks[0];
    block.Commit({0, 0});
    // The blue layer goes and the block no longer passes as blue, so a blue cell refuses it until
    // the change is reported.
    block.AdvanceStage();
    EXPECT_FALSE(paths.Allows(block, {1, 0}));
    paths.NotifyPassColorChanged(block, Blue);
    paths.NotifyDragged(block, {1, 0}, {1, 1});
    EXPECT_TRUE(paths.Allows(block, {1, 0}));
    // Grace covers the colour it had before, blue, and not yellow.
    EXPECT_FALSE(paths.Allows(block, {2, 0}));

    blocks[1]->AdvanceStage();
    blocks[1]->Commit({1, 0});
    // The first argument receives the grace of the second. Block 1 has reported no colour change
    // of its own.
    paths.Inherit(*blocks[1], block);
    EXPECT_TRUE(paths.IsAllowed(*blocks[1], Blue));
    // Coming to rest on (0, 1), off the path, ends the grace; the drag before it did not.
    block.Commit({0, 1});
    paths.NotifyCommitted(block);
    EXPECT_FALSE(paths.Allows(block, {1, 0}));
    // A container with a hidden count has no colour to pass with.
    EXPECT_EQ(ColorPathSystem::PassColor(*SealedBlocks(1, {.HiddenCount = 1})[0]), None);
}

TEST(PortalNetwork, DecidesWhetherAndWherePushedCellsComeOut)
{
    using enum PortalWall;
    using enum PortalPushKind;
    // An end is a wall, its first cell and its length. Pair 0 joins (0, 2) to (0, 4) on the left
    // with (4, 0) and (5, 0) at the bottom.
    const PortalNetwork portals(std::vector<PortalPairSpec>{{{Left, {0, 2}, 3}, {Bottom, {4, 0}, 2}},
                                                            {{Right, {7, 1}, 2}, {Right, {7, 5}, 2}}});
    const auto isFree = [](CellPos cell) { return cell != CellPos{0, 4} && cell != CellPos{7, 6}; };
    const auto fits = [](CellPos delta) { return delta != CellPos{0, -4}; };
    // Results hold the kind, the pair, the end entered and the move to the exit. (0, 4) is third
    // in its opening, but the exit has two cells, so it leaves at the last: (0, 4) + (5, -4) = (5,
    // 0). The bar of three fits the left end but not the two cells at the bottom. In the L cases,
    // (1, 4) must pass the blocked (0, 4) on the way in, and (6, 6) the blocked (7, 6) on the way
    // out.
    const std::tuple<Cells, PortalWall, PortalPushResult> cases[] = {
        {{{0, 4}}, Left, {CanEnter, 0, 0, {5, -4}}},
        {{{5, 0}}, Bottom, {CanEnter, 0, 1, {-5, 3}}},
        {{{6, 1}, {7, 1}}, Right, {CanEnter, 1, 0, {0, 4}}},
        {{{1, 3}}, Left, {}},
        {{{0, 4}, {0, 5}}, Left, {TooWide, 0, 0}},
        {{{0, 2}, {1, 2}, {2, 2}}, Left, {TooWide, 0, 0}},
        {{{0, 3}, {1, 3}, {1, 4}}, Left, {PathBlocked, 0, 0, {4, -3}}},
        {{{6, 1}, {7, 1}, {6, 2}}, Right, {PathBlocked, 1, 0, {0, 4}}},
        {{{7, 5}}, Right, {ExitBlocked, 1, 1, {0, -4}}}};
    for (const auto& [cells, wall, expected] : cases)
        EXPECT_EQ(portals.Evaluate(cells, wall, ContainerMoveAxis::None, fits, isFree), expected)
            << cells[0].ToString();
    // A container that moves only sideways can't be pushed into the bottom wall.
    EXPECT_EQ(portals.Evaluate(Cells{{5, 0}}, Bottom, ContainerMoveAxis::Horizontal), PortalPushResult::None());
}

TEST(PortalNetwork, JoinsComponentsIntoGroups)
{
    // The three holes cut the board into columns 0, 2, 4 and 6, which are components 0 to 3.
    const BoardGeometry board(
        LevelBuilder(7, 4).Hole({1, 0, 1, 4}).Hole({3, 0, 1, 4}).Hole({5, 0, 1, 4}).Build().Board);
    const auto end = [](int x) { return PortalEndSpec{PortalWall::Bottom, {x, 0}, 1}; };
    // Both pairs meet at column 6, which ties components 3, 2 and 0 together through it. Component
    // 1 has no portal and forms its own group.
    const auto groups =
        PortalNetwork::ComponentGroups(std::vector<PortalPairSpec>{{end(6), end(4)}, {end(6), end(0)}}, board);
    EXPECT_THAT(groups.GroupOfComponent, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(groups.GroupCount, 2);
}
} // namespace
} // namespace Pourwell::Core
