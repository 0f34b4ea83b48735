/*
 * Steps a DiruGrid and a PlainDiruGrid side by side and fails at the first step whose result, move
 * count or cells differ. The random tests change the grid first and copy the changed cell to the
 * plain form, so a difference afterwards comes from stepping or collecting. The other tests build
 * small grids by hand and state the exact cells, counts or random state that must result. Seeds
 * are fixed, and where both kinds of step instructions are run, the choice is shared program state
 * that has to be set before the check and put back after it.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "base/seeded_random.h"
#include "simulation/board/facing.h"
#include "simulation/diru/diru_column_fill.h"
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/step_instructions.h"
#include "simulation/diru/xorshift.h"
#include "support/puzzle/plain_diru_grid.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
using testing::ElementsAre;

// Passes no mask, seed 0 and no column-only flow, so tests that use it differ in size and
// granularity alone.
DiruGrid OpenGrid(int width, int height, bool granular = false)
{
    return {width, height, std::nullopt, granular, 0, false};
}

GrainMask RandomMask(int width, int height, int closedPercent, SeededRandom& random)
{
    // True in the mask means open. A cell is open when its draw from 0 to 99 reaches
    // closedPercent, so 0 opens the whole grid. One draw is spent per cell whatever the percentage
    // is. With width 7, index 9 is the cell at x 2, y 1.
    GrainMask mask(width, height);
    for (int index = 0; index < width * height; ++index)
        mask.Set(index % width, index / width, random.Next(100) >= closedPercent);
    return mask;
}

/// Makes one random change to both grids.
void Disturb(DiruGrid& grid, PlainDiruGrid& plain, SeededRandom& random)
{
    const int x = random.Next(grid.Width());
    const int y = random.Next(grid.Height());
    // One roll picks the change: 2 in 100 block a cell, 10 clear one, 38 remove a grain and 50 try
    // to spawn one.
    const int roll = random.Next(100);
    if (roll < 2)
        grid.SetBlocked(x, y);
    else if (roll < 12)
        grid.ClearBlocked(std::array{CellPos{x, y}});
    else if (roll < 50)
        grid.TryRemove(x, y);
    else
        grid.TrySpawn(x, y, static_cast<ColorType>(random.Next(54)), static_cast<int8_t>(random.Next(-6, 7)));
    // The plain form copies what the grid now holds instead of repeating the request. A spawn that
    // the grid refused therefore leaves both alike, and the rules for accepting a change need no
    // second implementation here.
    plain.Set(x, y, grid.Get(x, y));
    plain.SetOpen(x, y, grid.IsOpen(x, y));
}

// Takes the grid by value, so the caller's settings, such as the side steal chance, must be made
// before the call: the plain form is built from the grid as it arrives. The random source is
// shared by reference and runs on into the caller's next case.
void ExpectSameRun(DiruGrid grid, SeededRandom& random)
{
    PlainDiruGrid plain(grid);
    for (int step = 0; step < 120; ++step)
    {
        // Bursts with quiet stretches between them, so that the grid also comes to rest.
        const int changes = step % 40 < 10 ? 1 + grid.Width() * grid.Height() / 12 : 0;
        // Steps 0 to 9, 40 to 49 and 80 to 89 make changes. A 5 by 6 grid gets 1 + 30 / 12 = 3 of
        // them a step, and the added 1 still gives a 1 by 9 grid one change, where 9 / 12 is 0.
        for (int change = 0; change < changes; ++change)
            Disturb(grid, plain, random);
        // Both forms step exactly once per round, or their random states would part. The move
        // count is compared as well, because two steps can both report movement and yet move
        // different numbers of grains.
        ASSERT_EQ(grid.Step(), plain.Step()) << "step " << step;
        ASSERT_EQ(grid.LastStepMoveCount(), plain.LastStepMoveCount()) << "step " << step;
        ASSERT_TRUE(plain.Matches(grid)) << "step " << step;
    }
}

/// Runs a check once with each kind of step instructions that this processor has, and then chooses again what was
/// chosen before.
template <typename Check>
void WithEachStepInstructions(Check check)
{
    const StepInstructions chosen = ChosenStepInstructions();
    for (const StepInstructions instructions : {StepInstructions::Plain, StepInstructions::Wide})
    {
        // Choosing wide instructions is tried only where the processor has them; elsewhere the
        // plain pass is the whole test.
        if (instructions == StepInstructions::Wide && !HasWideStepInstructions())
            continue;
        SCOPED_TRACE(instructions == StepInstructions::Wide ? "wide instructions" : "plain instructions");
        ChooseStepInstructions(instructions);
        // Without this, a choice that did not take effect would let the same instructions run
        // twice and pass under both names.
        ASSERT_EQ(ChosenStepInstructions(), instructions);
        // A fatal assertion leaves only the function it stands in, so a check that fails returns
        // here and the loop still goes on to the next instructions.
        check();
    }
    ChooseStepInstructions(chosen);
}

TEST(DiruGrid, StepsExactlyLikeThePlainFormInEveryFlowMode)
{
    // Each pair is granular, then column-only.
    const std::pair<bool, bool> modes[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    // The widths 63, 64 and 65 lie around the end of a 64-bit word, and 131 needs a third word for
    // its last 3 cells. A grid one cell wide has no side neighbours, and one that is a single row
    // high has nothing beneath it to fall into.
    const CellPos sizes[] = {{1, 9}, {7, 1}, {5, 6}, {63, 10}, {64, 10}, {65, 10}, {131, 14}};
    WithEachStepInstructions([&] {
        // Seeded inside the check, so each kind of instructions meets the same grids and the same
        // changes.
        SeededRandom random(5);
        for (const auto& [granular, columnOnly] : modes)
        {
            for (const CellPos size : sizes)
            {
                for (const int closedPercent : {0, 25})
                {
                    SCOPED_TRACE(testing::Message() << granular << columnOnly << size.ToString() << closedPercent);
                    DiruGrid grid(size.x, size.y, RandomMask(size.x, size.y, closedPercent, random), granular,
                                  random.Next(), columnOnly);
                    if (closedPercent > 0)
                        grid.SetSideStealChance(0.5f);
                    ExpectSameRun(std::move(grid), random);
                }
            }
        }
    });
}

TEST(DiruGrid, StepsLikeThePlainFormAtEverySideStealChance)
{
    WithEachStepInstructions([] {
        SeededRandom random(11);
        // The last two chances lie outside 0 to 1. They have to give the same steps in both forms
        // too, whatever bounds are applied to them.
        for (const float chance : {0.0f, 1.0f, 0.333333f, 1.5f, -0.5f})
        {
            // A grid open throughout is stepped by rows of its own, as one with closed cells is not.
            for (const int closedPercent : {0, 10})
            {
                SCOPED_TRACE(testing::Message() << chance << " " << closedPercent);
                DiruGrid grid(130, 12, RandomMask(130, 12, closedPercent, random), true, random.Next(), false);
                grid.SetSideStealChance(chance);
                ExpectSameRun(std::move(grid), random);
            }
        }
    });
}

TEST(DiruGrid, AFullGridDrainedFromBelowStepsLikeThePlainForm)
{
    // Full rows, in which every empty cell can pull, and a crater whose walls slide, over several words of a row.
    constexpr int Width = 150;
    constexpr int Height = 40;
    WithEachStepInstructions([] {
        DiruGrid grid(Width, Height, std::nullopt, true, 3, false);
        for (int y = 0; y < Height; ++y)
        {
            // Colours come in patches of 8 by 8 cells, so a grain that moved to the wrong place
            // can show: x 20, y 9 gives (2 + 1) % 5 = 3. The last argument runs from -3 to 3.
            for (int x = 0; x < Width; ++x)
                grid.TrySpawn(x, y, static_cast<ColorType>((x / 8 + y / 8) % 5), static_cast<int8_t>(x % 7 - 3));
        }
        PlainDiruGrid plain(grid);
        for (int step = 0; step < 400; ++step)
        {
            // The outlet is 12 columns wide, moves one column per step and wraps round the edge.
            // At step 95 it starts at column 145 and takes columns 145 to 149 and 0 to 6.
            const int outlet = (50 + step) % Width;
            for (int x = outlet; x < outlet + 12; ++x)
            {
                // Here the removal is made in each form by itself, so both must have it before
                // either steps.
                grid.TryRemove(x % Width, 0);
                plain.TryRemove(x % Width, 0);
            }
            ASSERT_EQ(grid.Step(), plain.Step()) << "step " << step;
            ASSERT_EQ(grid.LastStepMoveCount(), plain.LastStepMoveCount()) << "step " << step;
            ASSERT_TRUE(plain.Matches(grid)) << "step " << step;
        }
    });
}

TEST(DiruGrid, AGranularGrainDoesNotSqueezeBetweenTwoClosedCorners)
{
    // The only grain lies diagonally above the empty cell, past the corners of two closed cells, from either side.
    WithEachStepInstructions([] {
        for (const int side : {0, 2})
        {
            GrainMask open(3, 2);
            open.SetRect(0, 0, 3, 2);
            // For side 0 this closes (0, 0), (1, 1) and (2, 1). The grain at (0, 1) then has a
            // closed cell below it and another beside it, and its one way to the empty (1, 0)
            // leads between their corners.
            open.Set(side, 0, false);
            open.Set(1, 1, false);
            open.Set(2 - side, 1, false);
            // A granular step makes random choices, so the grain has to stay put under several
            // seeds, not just under one lucky one.
            for (int seed = 0; seed < 8; ++seed)
            {
                SCOPED_TRACE(testing::Message() << side << " " << seed);
                DiruGrid grid(3, 2, open, true, seed, false);
                grid.TrySpawn(side, 1, Red, 0);
                EXPECT_FALSE(grid.Step());
                EXPECT_FALSE(grid.Get(1, 0).IsDiru);
            }
        }
    });
}

TEST(DiruGrid, AnEmptyGranularGridStillDrawsForEveryCell)
{
    DiruGrid grid = OpenGrid(256, 256, true);
    // Seed 0 is expected to start the generator at state 1. A xorshift state of 0 would stay 0 for
    // good, so it can't be used as it is.
    uint32_t expected = 1;
    // The bottom row pulls from nothing and draws nothing, which leaves 255 rows. Each takes one
    // draw for itself and two for each of its 256 cells: 255 * 513 = 130815 draws.
    for (int draw = 0; draw < 255 * (1 + 2 * 256); ++draw)
        expected = Xorshift::Next(expected);
    // Nothing moves, but the state must still advance by the full count. A step that passes over
    // empty rows without accounting for their draws would make later random choices depend on
    // where grains happened to lie.
    EXPECT_FALSE(grid.Step());
    EXPECT_EQ(grid.RandomState(), expected);
    EXPECT_EQ(Xorshift::StateFromSeed(1), 0x9E3779B1u);
}

TEST(DiruGrid, SettlingPrefersTheGrainOnTheOuterSide)
{
    // Hole 1 is nearer the left edge, so the red grain on its left wins; hole 4 is nearer the
    // right edge, so the blue one on its right wins.
    for (const auto& [hole, expected] : {std::pair{1, Red}, std::pair{4, Blue}})
    {
        DiruGrid grid = OpenGrid(6, 2);
        for (int x = 0; x < 6; ++x)
            grid.TrySpawn(x, 0, White, 0);
        grid.TryRemove(hole, 0);
        grid.TrySpawn(hole - 1, 1, Red, 0);
        grid.TrySpawn(hole + 1, 1, Blue, 0);
        EXPECT_TRUE(grid.Step());
        EXPECT_EQ(grid.Get(hole, 0).Color, expected);
        // The losing grain now stands on a full row and can't move. The grid counts as settled
        // once this step has found nothing to do.
        EXPECT_FALSE(grid.Step());
        EXPECT_TRUE(grid.IsSettled());
    }
}

TEST(DiruGrid, ABlockedCellFreezesItsGrainUntilItIsCleared)
{
    DiruGrid grid = OpenGrid(1, 2);
    grid.TrySpawn(0, 1, Red, -3);
    grid.SetBlocked(0, 1);
    // This step finds nothing to move, so clearing the cell later also has to wake a grid that had
    // come to rest.
    EXPECT_FALSE(grid.Step());
    grid.SetNeedRedraw(false);
    // Clearing an empty list changes no cell and must not ask for a redraw.
    grid.ClearBlocked({});
    EXPECT_FALSE(grid.NeedRedraw());
    grid.ClearBlocked(std::array{CellPos{0, 1}});
    EXPECT_FALSE(grid.HasBlocked());
    EXPECT_TRUE(grid.Step());
    EXPECT_EQ(grid.Get(0, 0), (DiruCell{true, Red, -3}));
}

TEST(DiruGrid, CollectsFromTheContainersSideAndSpreadsFromThePreferredGrain)
{
    DiruGrid grid = OpenGrid(12, 4);
    // Fills all 48 cells; index 43 is the one blue grain, at x 7, y 3.
    for (int index = 0; index < 48; ++index)
        grid.TrySpawn(index % 12, index / 12, index == 43 ? Blue : Red, 0);
    using Cells = std::vector<CellPos>;
    Cells taken;
    // Facing up, the collection starts in the top row, and the upper limit of 99 is cut to the
    // grid. It spreads from column 5, left before right at equal distance: 5, 4, 6, 3, then past
    // the blue 7 to 8 and 9. The seventh grain starts the next row down, again at column 5.
    EXPECT_EQ(grid.Collect(Red, 3, 9, 0, 99, 7, &taken, 1, FrameFacing::Up, 5), 7);
    EXPECT_EQ(taken, (Cells{{5, 3}, {4, 3}, {6, 3}, {3, 3}, {8, 3}, {9, 3}, {5, 2}}));
    taken.clear();
    // Facing right, the lines are columns, taken from the right. A preferred place of -1 means
    // none, so each column is taken from its lowest row up.
    EXPECT_EQ(grid.Collect(Red, 10, 11, 0, 1, 3, &taken, 1, FrameFacing::Right, -1), 3);
    EXPECT_EQ(taken, (Cells{{11, 0}, {11, 1}, {10, 0}}));

    EXPECT_THAT(grid.PresentColors(), ElementsAre(Red, Blue));
    // This shorter form takes no lowest row. Of 47 red grains, 7 and 3 are gone, so 37 remain
    // although 99 are wanted, and red must then vanish from the present colours.
    EXPECT_EQ(grid.Collect(Red, 0, 11, 3, 99, nullptr, 1, FrameFacing::Down), 37);
    EXPECT_THAT(grid.PresentColors(), ElementsAre(Blue));
    EXPECT_EQ(grid.Count(), 1);
}

TEST(DiruGrid, CollectingFromTheBottomTakesWhatAWholeCollectionFacingDownTakes)
{
    SeededRandom random(5);
    for (const int wanted : {0, 1, 63, 64, 65, 300, 9999})
    {
        // Wider than one word of bits, with closed and blocked cells.
        DiruGrid whole(70, 9, RandomMask(70, 9, 10, random), true, 3, false);
        // Only there because Disturb needs a second grid to copy to; the comparison below is
        // between two DiruGrids.
        PlainDiruGrid plain(whole);
        for (int change = 0; change < 900; ++change)
            Disturb(whole, plain, random);
        // The free cells of each column are known from here on, and a collection must keep them so.
        for (int x = 0; x < 70; ++x)
            whole.TrySpawnInColumn(x, false, Red, 0);
        // Copied after the spawns above, so both grids begin the collection with the same cells,
        // free cells and random state.
        DiruGrid fromBottom = whole;

        std::vector<CellPos> expected;
        std::vector<CellPos> taken;
        const int removed = whole.Collect(Red, 0, 69, 8, wanted, &expected, 1, FrameFacing::Down);
        ASSERT_EQ(fromBottom.CollectFromBottom(Red, wanted, taken), removed) << wanted;
        EXPECT_EQ(taken, expected) << wanted;
        EXPECT_EQ(fromBottom.Count(), whole.Count());
        EXPECT_EQ(fromBottom.PresentColors(), whole.PresentColors());
        EXPECT_EQ(fromBottom.NeedRedraw(), whole.NeedRedraw());
        // Spawning reads the lowest free cells that the collection had to keep up to date. A wrong
        // one shows here as a different answer, or below as a grain in a different cell.
        for (int x = 0; x < 70; ++x)
            EXPECT_EQ(fromBottom.TrySpawnInColumn(x, false, Blue, 0), whole.TrySpawnInColumn(x, false, Blue, 0));
        for (int step = 0; step < 20; ++step)
            ASSERT_EQ(fromBottom.Step(), whole.Step()) << wanted << ", step " << step;
        // Compared only after 20 steps, so that a slip in what the grid keeps about its rows or
        // columns has had time to show in the cells.
        for (int y = 0; y < 9; ++y)
        {
            for (int x = 0; x < 70; ++x)
                ASSERT_EQ(fromBottom.Get(x, y), whole.Get(x, y)) << wanted << ": " << x << ", " << y;
        }
    }
}

/// A grid of two colours with closed and blocked cells, whose free cells of each column are known, as a frame's are
/// once diru has fallen into it.
DiruGrid TwoColourGrid(int width, int height, SeededRandom& random)
{
    DiruGrid grid(width, height, RandomMask(width, height, 10, random), true, 7, false);
    for (int index = 0; index < width * height; ++index)
    {
        // One roll decides the whole cell: below 45 red, 45 to 74 blue, 75 to 98 empty, 99
        // blocked. Roll 50 gives a blue grain with 50 % 13 - 6 = 5.
        const int roll = random.Next(100);
        if (roll < 75)
            grid.TrySpawn(index % width, index / width, roll < 45 ? Red : Blue, static_cast<int8_t>(roll % 13 - 6));
        if (roll == 99)
            grid.SetBlocked(index % width, index / width);
    }
    for (int x = 0; x < width; ++x)
        grid.TrySpawnInColumn(x, false, Red, 0);
    return grid;
}

struct CollectCase
{
    int width;
    FrameFacing facing;
    int wanted;
    // Each grain whose number in the collection is a multiple of this is reported: a stride of 3
    // reports the third, the sixth and so on.
    int sampleStride;
    /// Whether the preferred place is chosen inside the rectangle, outside it, or not at all.
    enum class Preference
    {
        None,
        Inside,
        Outside
    } preference;
};

TEST(DiruGrid, CollectsTheGrainsAndTheOrderThatACellByCellScanTakes)
{
    using enum FrameFacing;
    using enum CollectCase::Preference;
    // One word of a row, three words, and a row whose last word is partly used; every side; a few grains, a line's
    // worth and more, and every grain there is.
    const std::vector<CollectCase> cases{
        {12, Down, 5, 1, None},     {12, Up, 40, 1, Inside},     {12, Left, 7, 1, Inside},
        {12, Right, 9999, 2, None}, {150, Down, 1, 1, None},     {150, Down, 30, 1, Inside},
        {150, Down, 200, 3, None},  {150, Up, 9999, 1, Inside},  {150, Up, 60, 1, Outside},
        {150, Left, 25, 1, None},   {150, Right, 50, 3, Inside}, {100, Down, 9999, 1, Outside},
        {100, Up, 17, 1, Inside},   {100, Down, 64, 2, Inside},
    };
    SeededRandom random(11);
    for (const CollectCase& test : cases)
    {
        constexpr int Height = 11;
        DiruGrid grid = TwoColourGrid(test.width, Height, random);
        // Made once per case. Both grids carry over from one collection to the next, so later
        // rounds work on rows that are already partly emptied and have been stepped.
        PlainDiruGrid plain(grid);
        for (int collection = 0; collection < 6; ++collection)
        {
            // Rectangles that reach past the grid's edges too, and cross the words of a row.
            const CellPos min{random.Next(-3, test.width), random.Next(-3, Height)};
            const CellPos max{random.Next(min.x, test.width + 3), random.Next(min.y, Height + 3)};
            // A facing up or down takes whole rows, so the place along a line is a column; left
            // and right take columns, and the place is a row. With facing down, width 12 and x
            // from -3 to 14, the places are cut to 0 to 11.
            const bool horizontal = Facing::IsHorizontal(test.facing);
            const int firstAlong = std::max(horizontal ? min.x : min.y, 0);
            const int lastAlong = std::min(horizontal ? max.x : max.y, (horizontal ? test.width : Height) - 1);
            int preferred = -1;
            if (test.preference == Inside)
                preferred = random.Next(firstAlong, lastAlong + 1);
            // One to four places past the end of the rectangle: after a last place of 11, that is
            // 12 to 15.
            if (test.preference == Outside)
                preferred = lastAlong + 1 + random.Next(4);
            const ColorType color = collection % 3 == 2 ? Blue : Red;
            SCOPED_TRACE(Format("width {0}, {1}, wanted {2}, collection {3}, from {4} to {5}, preferred {6}",
                                test.width, test.facing, test.wanted, collection, min, max, preferred));

            // The plain form removes the grains as well as listing them, which is why the two
            // grids can be matched right after the collection.
            const std::vector<CellPos> expected = plain.Collect(color, min, max, test.wanted, test.facing, preferred);
            std::vector<CellPos> expectedSamples;
            for (size_t index = 0; index < expected.size(); ++index)
            {
                if ((index + 1) % static_cast<size_t>(test.sampleStride) == 0)
                    expectedSamples.push_back(expected[index]);
            }
            const int countBefore = grid.Count();
            const int colourBefore = grid.CountOf(color);
            // Lowered first, so that the flag afterwards tells whether this collection raised it;
            // one that takes nothing must leave it down.
            grid.SetNeedRedraw(false);
            std::vector<CellPos> samples;
            ASSERT_EQ(grid.Collect(color, min.x, max.x, min.y, max.y, test.wanted, &samples, test.sampleStride,
                                   test.facing, preferred),
                      CountOf(expected));
            ASSERT_EQ(samples, expectedSamples);
            ASSERT_TRUE(plain.Matches(grid));
            EXPECT_EQ(grid.Count(), countBefore - CountOf(expected));
            EXPECT_EQ(grid.CountOf(color), colourBefore - CountOf(expected));
            EXPECT_EQ(grid.NeedRedraw(), !expected.empty());
            // The counts of each row and the free cells of each column are kept, as the steps and spawns read them.
            for (int step = 0; step < 3; ++step)
            {
                ASSERT_EQ(grid.Step(), plain.Step()) << "step " << step;
                ASSERT_TRUE(plain.Matches(grid)) << "step " << step;
            }
        }
        for (int x = 0; x < test.width; ++x)
        {
            // Finds the lowest open cell without a grain by looking at each one; reaching Height
            // means the column is full and the spawn must be refused. The plain form doesn't
            // receive these spawns, but each column gets just one, so its cells still show the
            // column as it was before.
            int lowestFree = 0;
            while (lowestFree < Height && (!grid.IsOpen(x, lowestFree) || plain.Get(x, lowestFree).IsDiru))
                ++lowestFree;
            ASSERT_EQ(grid.TrySpawnInColumn(x, false, Blue, 0), lowestFree < Height) << "column " << x;
            if (lowestFree < Height)
                ASSERT_TRUE(grid.Get(x, lowestFree).IsDiru) << "column " << x;
        }
    }
}

// A reader of whole columns sees what Get gives, through spawns, removals and steps.
TEST(DiruGrid, CountsTheOpenCellsOfARowAsEachCellTells)
{
    SeededRandom random(7);
    DiruGrid grid(130, 3, RandomMask(130, 3, 30, random), true, 1, false);
    // A blocked cell must count as not open. Column 64 is the first bit of a row's second word.
    grid.SetBlocked(64, 1);
    // Both ends belong to the range. The pairs cover a single cell, ranges across the edges of a
    // word, and 5 to 4, which is empty and must give 0.
    for (const auto [minX, maxX] : {std::pair{0, 129}, {0, 0}, {63, 64}, {1, 127}, {64, 128}, {100, 100}, {5, 4}})
    {
        for (int y = 0; y < grid.Height(); ++y)
        {
            int open = 0;
            for (int x = minX; x <= maxX; ++x)
                open += grid.IsOpen(x, y) ? 1 : 0;
            EXPECT_EQ(grid.OpenCellsInRow(y, minX, maxX), open) << minX << ".." << maxX << " in row " << y;
        }
    }
}

TEST(DiruGrid, ItsRowsHoldWhatEachCellHolds)
{
    SeededRandom random(7);
    for (const int width : {6, 16, 70})
    {
        DiruGrid grid(width, 9, RandomMask(width, 9, 20, random), true, 3, false);
        PlainDiruGrid plain(grid);
        for (int round = 0; round < 40; ++round)
        {
            for (int change = 0; change < 8; ++change)
                Disturb(grid, plain, random);
            grid.Step();
            for (int y = 0; y < grid.Height(); ++y)
            {
                const std::span<const DiruGrid::Grain> row = grid.RowCells(y);
                // The row must end at the grid's width, with no spare cells after it, even where
                // the width is no multiple of a word.
                ASSERT_EQ(std::ssize(row), grid.Width());
                for (int x = 0; x < grid.Width(); ++x)
                    ASSERT_EQ(row[x].ToCell(), grid.Get(x, y)) << x << ", " << y << " in round " << round;
            }
        }
    }
}

/// The cells of each column, to tell which columns a change touched.
std::vector<std::vector<DiruCell>> CellsByColumn(const DiruGrid& grid)
{
    std::vector<std::vector<DiruCell>> columns(static_cast<size_t>(grid.Width()));
    for (int x = 0; x < grid.Width(); ++x)
    {
        for (int y = 0; y < grid.Height(); ++y)
            columns[x].push_back(grid.Get(x, y));
    }
    return columns;
}

/// Makes one random change of any kind that a grid offers.
void ChangeAnyWay(DiruGrid& grid, SeededRandom& random)
{
    const int x = random.Next(grid.Width());
    const int y = random.Next(grid.Height());
    // Three colours are enough to mix and few enough that the collections below often find grains
    // of the one they ask for.
    const auto color = static_cast<ColorType>(random.Next(3));
    const int roll = random.Next(100);
    if (roll < 30)
    {
        grid.Step();
    }
    else if (roll < 50)
    {
        for (int spawn = 0; spawn < 20; ++spawn)
            grid.TrySpawn(random.Next(grid.Width()), random.Next(grid.Height()), color, 0);
    }
    else if (roll < 58)
    {
        grid.TryRemove(x, y);
    }
    else if (roll < 66)
    {
        const auto facing = static_cast<FrameFacing>(random.Next(4));
        // Near an edge the rectangle reaches outside the grid, with limits such as x - 5 below 0.
        // The last argument is the preferred place along a line, so for a facing left or right the
        // column number serves as a row and may lie past the top.
        grid.Collect(color, x - 5, x + 5, y - 3, y + 3, random.Next(1, 20), nullptr, 1, facing, x);
    }
    else if (roll < 72)
    {
        std::vector<CellPos> samples;
        grid.CollectFromBottom(color, random.Next(1, 40), samples);
    }
    else if (roll < 82)
    {
        // The fill lives only inside this block, so it is gone before anything else changes the
        // grid.
        DiruColumnFill fill(grid, color);
        for (int spawn = 0; spawn < 30; ++spawn)
            fill.TrySpawn(random.Next(grid.Width()), random.Next(2) == 0, 0);
    }
    else if (roll < 86)
    {
        grid.TrySpawnInColumn(x, random.Next(2) == 0, color, 0);
    }
    else if (roll < 88)
    {
        grid.TrySpawnNear(x, color, 0);
    }
    else if (roll < 94)
    {
        grid.SetBlocked(x, y);
    }
    else if (roll < 99)
    {
        grid.ClearBlocked(std::array{CellPos{x, y}});
    }
    else
    {
        grid.Clear();
    }
}

TEST(DiruGrid, EveryChangeOfAColumnMovesItsCounterOn)
{
    const std::pair<bool, bool> modes[] = {{true, false}, {false, false}, {false, true}};
    WithEachStepInstructions([&] {
        SeededRandom random(17);
        for (const auto& [granular, columnOnly] : modes)
        {
            SCOPED_TRACE(testing::Message() << granular << columnOnly);
            DiruGrid grid(130, 12, RandomMask(130, 12, 10, random), granular, random.Next(), columnOnly);
            ASSERT_EQ(std::ssize(grid.ColumnChangeCounts()), grid.Width());
            for (int change = 0; change < 600; ++change)
            {
                const std::vector<std::vector<DiruCell>> before = CellsByColumn(grid);
                // Copied, because the counts in the grid move on with the changes below.
                const std::vector<uint32_t> countsBefore(grid.ColumnChangeCounts().begin(),
                                                         grid.ColumnChangeCounts().end());
                // Several changes between two readings, as several steps between two frames.
                for (int times = random.Next(1, 4); times > 0; --times)
                    ChangeAnyWay(grid, random);
                const std::vector<std::vector<DiruCell>> after = CellsByColumn(grid);
                for (int x = 0; x < grid.Width(); ++x)
                {
                    // The rule runs one way: a column whose cells differ must have a different
                    // count, while an unchanged column may have been counted too. Only inequality
                    // is asked for, so a reader shouldn't rely on how far a count moved.
                    if (after[x] != before[x])
                        ASSERT_NE(grid.ColumnChangeCounts()[x], countsBefore[x])
                            << "column " << x << ", change " << change;
                }
            }
        }
    });
}

TEST(DiruGrid, ACounterOfAColumnStaysWhileNothingNearItChanges)
{
    DiruGrid grid = OpenGrid(100, 4, true);
    const auto counts = [&grid] {
        return std::vector<uint32_t>(grid.ColumnChangeCounts().begin(), grid.ColumnChangeCounts().end());
    };
    std::vector<uint32_t> expected = counts();

    ASSERT_TRUE(grid.TrySpawn(70, 3, Red, 0));
    // A spawn counts its own column once and leaves the neighbours alone.
    ++expected[70];
    EXPECT_EQ(counts(), expected);

    // The grain falls straight or diagonally: the columns it may land in, and those beside them, may be counted.
    ASSERT_TRUE(grid.Step());
    const std::vector<uint32_t> afterStep = counts();
    for (int x = 0; x < grid.Width(); ++x)
    {
        // From column 70 the grain can land in 69 to 71, and one more column on each side makes 68
        // to 72. Counts beyond that would make a reader refresh columns that can't have changed.
        if (x < 68 || x > 72)
            EXPECT_EQ(afterStep[x], expected[x]) << "column " << x;
    }
    EXPECT_NE(afterStep[70], expected[70]);

    // Steps until one reports no movement; counts taken earlier would still change while the grain
    // falls.
    while (grid.Step())
    {
    }
    expected = counts();
    EXPECT_FALSE(grid.Step());
    EXPECT_EQ(counts(), expected) << "a settled step changes nothing";
}

TEST(DiruGrid, SpawnsNearAColumnLeftBeforeRightUntilFull)
{
    DiruGrid grid = OpenGrid(3, 1);
    // The expected order: the column itself, then its left neighbour, then its right. With a
    // single row each column holds one grain, so the fourth spawn finds no room.
    for (const int x : {1, 0, 2})
    {
        EXPECT_TRUE(grid.TrySpawnNear(1, Red, 0));
        EXPECT_TRUE(grid.Get(x, 0).IsDiru);
    }
    EXPECT_FALSE(grid.TrySpawnNear(1, Red, 0));
}

TEST(DiruGrid, SpawnsInTheLowestOrHighestFreeCellOfAColumn)
{
    // Column 0 is closed at row 2; column 1 is open.
    GrainMask open(2, 5);
    open.SetRect(0, 0, 2, 5);
    open.Set(0, 2, false);
    DiruGrid grid(2, 5, open, false, 0, false);
    // Writes column 0 from the bottom up. The closed cell at row 2 holds no grain and so shows as
    // a dot, like a free one.
    const auto column = [&grid] {
        std::string cells;
        for (int y = 0; y < grid.Height(); ++y)
            cells += grid.Get(0, y).IsDiru ? '#' : '.';
        return cells;
    };

    ASSERT_TRUE(grid.TrySpawnInColumn(0, false, Red, 0));
    ASSERT_TRUE(grid.TrySpawnInColumn(0, false, Red, 0));
    ASSERT_TRUE(grid.TrySpawnInColumn(0, true, Red, 0));
    EXPECT_EQ(column(), "##..#");
    ASSERT_TRUE(grid.TryRemove(0, 0));
    ASSERT_TRUE(grid.TrySpawnInColumn(0, false, Blue, 0));
    EXPECT_EQ(grid.Get(0, 0).Color, Blue);
    ASSERT_TRUE(grid.TrySpawnInColumn(0, true, Red, 0));
    EXPECT_EQ(column(), "##.##");
    // The remaining dot is the closed cell, so the column counts as full from either end.
    EXPECT_FALSE(grid.TrySpawnInColumn(0, false, Red, 0));
    EXPECT_FALSE(grid.TrySpawnInColumn(0, true, Red, 0));

    // Grains slide down into the empty column beside, which frees their cells.
    ASSERT_TRUE(grid.Step());
    EXPECT_EQ(column(), "#..#.");
    // Rows 1 and 4 are free again after the step. The highest free cell must now be row 4 and the
    // lowest row 1, so a step has to update both ends of what is known about a column.
    EXPECT_TRUE(grid.TrySpawnInColumn(0, true, Blue, 0));
    EXPECT_EQ(grid.Get(0, 4).Color, Blue);
    EXPECT_TRUE(grid.TrySpawnInColumn(0, false, Blue, 0));
    EXPECT_EQ(grid.Get(0, 1).Color, Blue);
}
} // namespace
} // namespace Pourwell::Core
