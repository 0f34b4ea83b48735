/*
 * Compares the picture drawn from a grid of grains with palette colours, with a picture painted
 * from scratch, or with a plain cell-by-cell reading. Most tests bind a view to a grid, change the
 * grid, step the engine for a frame and then read texels. The grid carries a flag that asks for a
 * redraw, and the frame that redraws lowers it, so changes come before the step. A snapshot of the
 * grid is tested beside the view: it reports the cells that changed since it was last taken and
 * counts the columns it had to compare. Falls are driven by a seed and a time in seconds.
 */
#include "base/seeded_random.h"
#include "board_view/diru/diru_fall_motion.h"
#include "board_view/diru/diru_grid_sampler.h"
#include "board_view/diru/diru_grid_view.h"
#include "board_view/diru/diru_palette.h"
#include "board_view/diru/painted_grains.h"
#include "simulation/diru/diru_column_fill.h"
#include "support/engine/engine_test.h"

namespace Pourwell::View
{
namespace
{
using Core::ColorType;

class DiruGridViewTest : public EngineTest
{
protected:
    const Bitmap& Picture() const { return _view.Renderer().GetSprite()->texture->Pixels(); }
    // Returns a copy, so a picture can be kept and compared after the view has redrawn its own.
    std::vector<Color32> Texels() const { return {Picture().Pixels().begin(), Picture().Pixels().end()}; }

    Core::DiruGrid _grid{32, 32, {}, false, 1, false};
    DiruGridView& _view = SceneObject::Create("Diru").Add<DiruGridView>();
};

TEST(DiruPaletteTest, ShadesBrightenAndDarkenTheBaseColour)
{
    EXPECT_EQ(DiruPalette::Resolve(ColorType::Blue, 0), (Color32{83, 84, 186, 255}));
    EXPECT_EQ(DiruPalette::Resolve(ColorType::Mustard, 1).g, 132);
    EXPECT_EQ(DiruPalette::Resolve(ColorType::White, 127), (Color32{255, 255, 255, 255}));
    EXPECT_GT(DiruPalette::Resolve(ColorType::White, -33).b, 0);
    // White has the brightest base, so the last shade that leaves it above black, -33, marks how
    // far darkening goes before every channel is held at 0. Alpha stays 255 even then.
    EXPECT_EQ(DiruPalette::Resolve(ColorType::White, -34), (Color32{0, 0, 0, 255}));
    // The shade is taken as a signed byte: 250 wraps to 250 - 256 = -6.
    EXPECT_EQ(DiruPalette::Resolve(ColorType::White, 250), DiruPalette::Resolve(ColorType::White, -6));
    for (const ColorType color : EnumValues<ColorType>())
        EXPECT_EQ(DiruPalette::Resolve(color, 0).a == 0, color == ColorType::None || color == ColorType::Stone);
}

TEST_F(DiruGridViewTest, RedrawsOnlyAGridThatAsksForIt)
{
    _view.Bind(_grid, 1.0f, 16);
    // 32 grains at 16 to a cell make 2 cells, each 1.0 wide, hence bounds of 2 by 2.
    EXPECT_EQ(_view.Renderer().LocalBounds(), (Rect{0, 0, 2, 2}));

    _grid.TrySpawn(3, 1, ColorType::Red, 2);
    // Lowered by hand after the spawn, so that the grid has changed but does not ask to be drawn.
    // The texel must then stay empty through a whole frame.
    _grid.SetNeedRedraw(false);
    Step();
    EXPECT_EQ(Picture().At(3, 1), Color32{});

    _grid.SetNeedRedraw(true);
    Step();
    EXPECT_EQ(Picture().At(3, 1), DiruPalette::Resolve(ColorType::Red, 2));
    // The redraw lowers the flag itself; otherwise an unchanged grid would be drawn again on the
    // next frame.
    EXPECT_FALSE(_grid.NeedRedraw());
}

TEST_F(DiruGridViewTest, AFineGridShowsBlocksThatAreHalfFull)
{
    // The picture is 16 texels wide for 32 grains, so a texel stands for a block of 2 by 2. The
    // first block holds 2 grains of 4, which is just enough to show, and takes the colour of the
    // higher one, Blue at y = 1. The next block holds 1 of 4 and stays empty.
    _grid.TrySpawn(0, 0, ColorType::Red, 0);
    _grid.TrySpawn(1, 1, ColorType::Blue, 0);
    _grid.TrySpawn(2, 0, ColorType::Red, 0);
    _view.Bind(_grid, 1.0f, 32);

    EXPECT_EQ(Picture().Width(), 16);
    EXPECT_EQ(Picture().At(0, 0), DiruPalette::Resolve(ColorType::Blue));
    EXPECT_EQ(Picture().At(1, 0), Color32{});
}

TEST_F(DiruGridViewTest, AMaskHidesTexelsAndAWrongOneIsRefused)
{
    _grid.TrySpawn(0, 0, ColorType::Red, 0);
    _view.Bind(_grid, 1.0f, 16);
    _view.SetVisibility(std::vector<bool>(32 * 32, false));
    // The mask needs one flag for each texel, here 32 * 32 = 1024. A refused mask must leave the
    // earlier one in force, which the redraw below confirms: the texel is still hidden.
    EXPECT_THROW(_view.SetVisibility(std::vector<bool>(3, true)), ArgumentError);
    _view.Redraw();
    EXPECT_EQ(Picture().At(0, 0), Color32{});

    // An empty mask hides nothing, and it takes effect at once, with no redraw or step in between.
    _view.SetVisibility({});
    EXPECT_EQ(Picture().At(0, 0), DiruPalette::Resolve(ColorType::Red));
}

// A picture redrawn only where its grid changed, frame after frame, is the picture of the grid painted anew: at one
// texel a grain and at one texel a block of grains, with part of it hidden.
TEST_F(DiruGridViewTest, APictureRedrawnWhereItsGridChangedIsTheWholeGridPaintedAnew)
{
    for (const int grainsPerCell : {16, 24})
    {
        SCOPED_TRACE(grainsPerCell);
        Core::DiruGrid grid(3 * grainsPerCell, 2 * grainsPerCell, {}, true, 5, false);
        SeededRandom random(grainsPerCell);
        // Half as many attempts as there are cells, for example 48 * 32 / 2 = 768 at 16 grains a
        // cell. The places are drawn at random and may repeat, so at most half the grid is filled
        // and there is room to fall.
        for (int index = 0; index < grid.Width() * grid.Height() / 2; ++index)
            grid.TrySpawn(random.Next(grid.Width()), random.Next(grid.Height()),
                          random.Next(2) ? ColorType::Red : ColorType::Sky, static_cast<int8_t>(random.Next(-6, 7)));
        _view.Bind(grid, 1.0f, grainsPerCell);
        // Sized from the picture, not from the grid, because a texel may stand for several grains.
        // The view must therefore be bound before the mask is made.
        std::vector<bool> visible(CountOf(Texels()), true);
        for (size_t index = 0; index < visible.size(); index += 7)
            visible[index] = false;
        _view.SetVisibility(visible);

        DiruGridView& fresh = SceneObject::Create("Fresh").Add<DiruGridView>();
        for (int frame = 0; frame < 30; ++frame)
        {
            for (int removal = 0; removal < 20; ++removal)
                grid.TryRemove(random.Next(grid.Width()), random.Next(grid.Height()));
            // The grid moves its grains first; the engine's step after it lets the view redraw
            // them. In the other order the kept picture would lag a frame behind the one painted
            // anew.
            grid.Step();
            Step();
            // Binding again on every frame makes this view paint the whole grid, so it owes
            // nothing to earlier frames.
            fresh.Bind(grid, 1.0f, grainsPerCell);
            fresh.SetVisibility(visible);
            const Bitmap& whole = fresh.Renderer().GetSprite()->texture->Pixels();
            ASSERT_TRUE(std::ranges::equal(Texels(), whole.Pixels())) << "frame " << frame;
        }
    }
}

/// A grid wider than a processor word, its lower rows half full at random, so that a step moves grains, and its top
/// rows empty.
Core::DiruGrid HalfFullGrid()
{
    Core::DiruGrid grid(70, 20, {}, true, 9, false);
    SeededRandom random(4);
    // Rows 15 to 19 are left empty, so the table's spawn at (66, 19) finds its cell free.
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < 15; ++y)
            if (random.Next(2) == 0)
                grid.TrySpawn(x, y, random.Next(2) ? ColorType::Red : ColorType::Sky,
                              static_cast<int8_t>(random.Next(-6, 7)));
    return grid;
}

/// Every cell that differs between the two, row by row from the bottom and each row from the left.
std::vector<Core::CellPos> CellsThatDiffer(const Core::DiruGrid& before, const Core::DiruGrid& after)
{
    std::vector<Core::CellPos> cells;
    // The order matters: the list is matched element by element with the one the snapshot reports.
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (before.Get(x, y) != after.Get(x, y))
                cells.push_back({x, y});
    return cells;
}

struct GridChange
{
    std::string name;
    std::function<void(Core::DiruGrid&)> apply;
    /// The most columns that a redraw may compare after it: the grid is compared four columns at a time.
    int columnsToCompare;
};

// Each way in which a grid's cells change shows in its picture, while the redraw compares only the columns that the
// change may have reached.
TEST_F(DiruGridViewTest, EveryKindOfChangeShowsAndOnlyTheColumnsItReachedAreCompared)
{
    // The limits follow from groups of four columns. A change in column 66 touches the group 64 to
    // 67, so 4. A fill of columns 2, 3, 63 and 64 touches the groups from 0, 60 and 64, so 12. A
    // step or a clear may reach all 70.
    const std::vector<GridChange> changes = {
        {"spawn", [](Core::DiruGrid& grid) { grid.TrySpawn(66, 19, ColorType::Blue, 3); }, 4},
        {"spawn in a column", [](Core::DiruGrid& grid) { grid.TrySpawnInColumn(5, true, ColorType::Blue, 0); }, 4},
        {"spawn near", [](Core::DiruGrid& grid) { grid.TrySpawnNear(40, ColorType::Blue, -2); }, 4},
        {"removal",
         [](Core::DiruGrid& grid) {
             // Looks for the lowest grain of the column, since the random filling does not tell
             // where it lies. The search relies on the column holding at least one.
             int y = 0;
             while (!grid.Get(64, y).IsDiru)
                 ++y;
             grid.TryRemove(64, y);
         },
         4},
        {"collection of a rectangle",
         [](Core::DiruGrid& grid) {
             // Columns 32 and 35 are the first and last of one group of four, which keeps the
             // limit at 4.
             grid.Collect(ColorType::Red, 32, 35, 0, 19, 25, nullptr, 1, Core::FrameFacing::Left, 33);
         },
         4},
        {"collection from the bottom",
         [](Core::DiruGrid& grid) {
             // Twelve grains may lie in twelve different groups, so up to 12 * 4 = 48 columns may
             // need comparing.
             std::vector<Core::CellPos> taken;
             grid.CollectFromBottom(ColorType::Sky, 12, taken);
         },
         48},
        {"fill",
         [](Core::DiruGrid& grid) {
             Core::DiruColumnFill fill(grid, ColorType::Blue);
             for (const int x : {2, 3, 63, 64})
                 fill.TrySpawn(x, false, 1);
         },
         12},
        {"step", [](Core::DiruGrid& grid) { grid.Step(); }, 70},
        {"clear", [](Core::DiruGrid& grid) { grid.Clear(); }, 70},
    };
    for (const GridChange& change : changes)
    {
        SCOPED_TRACE(change.name);
        Core::DiruGrid grid = HalfFullGrid();
        _view.Bind(grid, 1.0f, 16);
        PaintedGrains painted;
        // The snapshot must be taken before the change, as changes are reported against it. With
        // nothing changed yet, no column may be compared at all.
        painted.Take(grid);
        EXPECT_TRUE(painted.TakeChanges(grid).empty());
        EXPECT_EQ(painted.ColumnsCompared(), 0);

        const Core::DiruGrid before = grid;
        change.apply(grid);
        const std::vector<Core::CellPos> changed = CellsThatDiffer(before, grid);
        // Without this, a change that did nothing would pass, as two empty lists are equal.
        ASSERT_FALSE(changed.empty());
        EXPECT_TRUE(std::ranges::equal(painted.TakeChanges(grid), changed));
        EXPECT_LE(painted.ColumnsCompared(), change.columnsToCompare);
        // Taking the changes also brings the snapshot up to date, so a second call finds nothing
        // left to report or compare.
        EXPECT_TRUE(painted.TakeChanges(grid).empty());
        EXPECT_EQ(painted.ColumnsCompared(), 0);

        Step();
        DiruGridView& fresh = SceneObject::Create("Fresh").Add<DiruGridView>();
        fresh.Bind(grid, 1.0f, 16);
        EXPECT_TRUE(std::ranges::equal(Texels(), fresh.Renderer().GetSprite()->texture->Pixels().Pixels()));
    }
}

/// The highest, leftmost grain of the block, read cell by cell from the top row down, if half the block is diru.
std::optional<Core::DiruCell> SampledCellByCell(const Core::DiruGrid& grid, Core::CellPos first, Core::CellPos end)
{
    std::optional<Core::DiruCell> highest;
    int count = 0;
    // Rows run from the top down and cells from the left, so the first grain met is the highest,
    // and the leftmost of its row.
    for (int y = end.y - 1; y >= first.y; --y)
    {
        for (int x = first.x; x < end.x; ++x)
        {
            const Core::DiruCell cell = grid.Get(x, y);
            if (cell.IsDiru && count++ == 0)
                highest = cell;
        }
    }
    // Doubling the count avoids halving an odd area: in a block of 3 by 3, 5 grains pass (10 >= 9)
    // and 4 do not (8 < 9). The area includes cells past the edge of the grid. A block of no cells
    // passes with 0 >= 0 but still yields nothing, as no grain was found.
    return 2 * count >= (end.y - first.y) * (end.x - first.x) ? highest : std::nullopt;
}

// Blocks of every size at every place, some reaching past the grid, over grids from nearly empty to nearly full.
TEST(DiruGridSamplerTest, ABlockIsSampledAsItsCellsReadOneByOne)
{
    SeededRandom random(3);
    for (const int share : {10, 50, 90})
    {
        Core::DiruGrid grid(13, 11, {}, false, 1, false);
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y)
                if (random.Next(100) < share)
                    grid.TrySpawn(x, y, random.Next(2) ? ColorType::Red : ColorType::Sky,
                                  static_cast<int8_t>(random.Next(-6, 7)));
        for (int trial = 0; trial < 400; ++trial)
        {
            // Corners start at -2, so blocks overhang the left and bottom edges as well, and sizes
            // start at 0, so empty blocks are tried too.
            const Core::CellPos first{random.Next(-2, 13), random.Next(-2, 11)};
            const Core::CellPos end = first + Core::CellPos{random.Next(0, 5), random.Next(0, 5)};
            ASSERT_EQ(DiruGridSampler::TrySampleBlock(grid, first, end), SampledCellByCell(grid, first, end))
                << share << "% full, from " << first.x << ", " << first.y << " to " << end.x << ", " << end.y;
        }
    }
}

TEST_F(DiruGridViewTest, AFallRepeatsForItsSeedAndEndsOnTheGridAsItIsThen)
{
    for (const Core::CellPos cell : Core::CellRect{0, 0, 32, 20}.Cells())
        _grid.TrySpawn(cell.x, cell.y, ColorType::Red, 0);
    _view.Bind(_grid, 1.0f, 16);
    // Starts the fall anew on each call, so a picture depends on the seed and the time and not on
    // the pictures taken before it.
    const auto pictureAt = [&](int seed, float seconds) {
        _view.BeginFallIn(seed);
        _view.AdvanceFall(seconds);
        return Texels();
    };
    const std::vector<Color32> whole = Texels();

    EXPECT_NEAR(DiruFallMotion::InDuration(), 0.95312935f, 1e-6f);
    EXPECT_EQ(pictureAt(7, 0.0f), std::vector<Color32>(whole.size()));
    EXPECT_EQ(pictureAt(7, 0.5f), pictureAt(7, 0.5f));
    EXPECT_NE(pictureAt(7, 0.5f), pictureAt(8, 0.5f));
    // At 0.9 s each grain already shows in its place, although the fall still has about 0.05 s to
    // run.
    EXPECT_EQ(pictureAt(7, 0.9f), whole);

    // A grain removed during the fall does not alter the picture yet, even after a step. The
    // further 0.06 s bring the fall to 0.96 s, past its 0.953 s, and the view then shows the grid
    // as it is now.
    _grid.TryRemove(0, 0);
    Step();
    EXPECT_EQ(Texels(), whole);
    _view.AdvanceFall(0.06f);
    EXPECT_FALSE(_view.IsFalling());
    EXPECT_EQ(Picture().At(0, 0), Color32{});
}
TEST_F(DiruGridViewTest, AFallShowsNoGrainOutsideTheShapeOfItsGrid)
{
    // A frame with a notch: its upper left quarter is no part of it, and grains fall past it to the cells below.
    Core::GrainMask shape(32, 32);
    for (const Core::CellPos cell : Core::CellRect{0, 0, 32, 32}.Cells())
        shape.Set(cell.x, cell.y, cell.x >= 16 || cell.y < 16);
    Core::DiruGrid grid{32, 32, shape, false, 1, false};
    for (const Core::CellPos cell : Core::CellRect{0, 0, 32, 32}.Cells())
        grid.TrySpawn(cell.x, cell.y, ColorType::Red, 0);
    _view.Bind(grid, 1.0f, 16);

    _view.BeginFallIn(7);
    int grainsInTheNotch = 0;
    int grainsBelowTheNotch = 0;
    // Reads the picture before each advance, so the very start of the fall is looked at too. At
    // 1/60 s a pass, 0.953 s take about 58 passes.
    while (_view.IsFalling())
    {
        for (const Core::CellPos cell : Core::CellRect{0, 0, 32, 32}.Cells())
        {
            if (Picture().At(cell.x, cell.y).a == 0)
                continue;
            if (!shape.Get(cell.x, cell.y))
                ++grainsInTheNotch;
            else if (cell.x < 16)
                ++grainsBelowTheNotch;
        }
        _view.AdvanceFall(1.0f / 60.0f);
    }
    EXPECT_EQ(grainsInTheNotch, 0);
    // Guards the check above, which would also hold if no grain were drawn on the left side at
    // all.
    EXPECT_GT(grainsBelowTheNotch, 0);
}
} // namespace
} // namespace Pourwell::View
