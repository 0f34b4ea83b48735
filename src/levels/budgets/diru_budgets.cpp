/*
 * Works out how many grains of each colour a level brings in. Arts with all their printer pages,
 * pipes and floor pipes are each turned into pictures, and FrameDiruBudgetCalculator counts the
 * grain cells under each coloured pixel that are open and unwalled. The wider totals are sums of
 * those counts, made with AddGrains. The page comparison and the mask overlap test stand beside
 * the counting and do not feed it.
 */
#include "levels/budgets/diru_budgets.h"

#include "levels/budgets/pipe_art_builder.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_grain_masks.h"
#include "simulation/frames/pixel_art_scaler.h"

namespace Pourwell::Core
{
namespace
{
// Called before the arts are read, so that the loops after it need no null test. The message names
// the first null index only.
void RequireArts(const std::vector<StageArtSpec>& arts)
{
    if (const auto absent = std::ranges::find(arts, true, &StageArtSpec::IsNull); absent != arts.end())
        RefuseLevel("Art at index {0} is null", absent - arts.begin());
}

/// The grain cells of a frame that start with diru in them.
struct FillableGrains
{
    std::optional<GrainMask> open;
    std::optional<GrainMask> walled;

    int CountInSquare(CellPos corner, int side) const
    {
        int count = 0;
        for (int y = corner.y; y < corner.y + side; ++y)
        {
            for (int x = corner.x; x < corner.x + side; ++x)
            {
                // The two masks have opposite defaults: without an open mask each cell is open,
                // and without a wall mask no cell is walled.
                if ((!open || open->Get(x, y)) && !(walled && walled->Get(x, y)))
                    ++count;
            }
        }
        return count;
    }
};

// PageBudget and FindShapeMismatch both take their pages from here, so they work on pixels of the
// same scale.
PixelArtData ScaledPage(const StageArtSpec& art, int page)
{
    return PixelArtScaler::Scale(PrinterFrameRules::PageArt(art, page), art.DisplaySize);
}
} // namespace

void AddGrains(ColorCounts& total, const ColorCounts& grains)
{
    // A sum that outgrows the integer stays at its limit instead of wrapping round to a negative
    // count.
    for (const auto& [color, count] : grains)
        total[color] = SaturatingAdd(total[color], count);
}

ColorCounts FrameDiruBudgetCalculator::Calculate(const PixelArtData& art, const std::optional<FrameSpec>& frame,
                                                 const std::vector<WallSpec>& walls)
{
    // Each pixel covers a square of edge by edge grains. With an edge of 4, a picture of 3 by 2
    // pixels gives a grid of 12 by 8, and the pixel at column 2, row 1 owns the grains from (8, 4)
    // to (11, 7).
    const int edge = FrameArtScale::EdgeGrains(art, frame);
    const int width = edge * art.Width;
    const int height = edge * art.Height;
    const FillableGrains fillable{
        FrameOpenMaskBuilder::Build(frame, width, height),
        FrameWallMaskBuilder::Build(walls, width, height, frame ? frame->Mask : FrameMaskData{})};

    ColorCounts grains;
    for (int row = 0; row < art.Height; ++row)
    {
        for (int column = 0; column < art.Width; ++column)
        {
            const ColorType color = art.GetPixel(column, row);
            if (color == ColorType::None)
                continue;
            // A colour whose pixels are wholly closed or walled gets no entry at all, not an entry
            // of zero.
            if (const int count = fillable.CountInSquare(CellPos{column, row} * edge, edge); count > 0)
                grains[color] += count;
        }
    }
    return grains;
}

ColorCounts PrinterFrameRules::PageBudget(const StageArtSpec& art, int page)
{
    return FrameDiruBudgetCalculator::Calculate(ScaledPage(art, page), art.Frame, art.Walls);
}

ColorCounts PrinterFrameRules::Budget(const StageArtSpec& art)
{
    ColorCounts total;
    for (int page = 0; page < PageCount(art); ++page)
        AddGrains(total, PageBudget(art, page));
    return total;
}

// Page 0 is the reference. Only filled against empty is compared, so pages may differ in colour.
// The result is a pixel of the scaled picture, not a mask cell.
std::optional<CellPos> PrinterFrameRules::FindShapeMismatch(const StageArtSpec& art, int page)
{
    const FrameMaskData& mask = art.Frame.Mask;
    // A mask without width has no cell to compare, and the division below would be by zero.
    if (mask.Width < 1)
        return std::nullopt;

    const PixelArtData first = ScaledPage(art, 0);
    const PixelArtData other = ScaledPage(art, page);
    // A page 12 pixels wide over a mask 3 cells wide gives 4 pixels per cell, so pixel (5, 9) is
    // judged by mask cell (1, 2). The minimum of 1 keeps the later divisions valid when the
    // picture is narrower than the mask.
    const int pixelsPerCell = std::max(first.Width / mask.Width, 1);
    for (const auto [x, y] : CellRect{0, 0, first.Width, first.Height}.Cells())
    {
        const bool differs = (first.GetPixel(x, y) == ColorType::None) != (other.GetPixel(x, y) == ColorType::None);
        if (differs && mask.IsActive(x / pixelsPerCell, y / pixelsPerCell))
            return CellPos{x, y};
    }
    return std::nullopt;
}

ColorCounts StageArtBudgetCalculator::Calculate(const std::vector<StageArtSpec>& arts)
{
    RequireArts(arts);
    ColorCounts total;
    for (const StageArtSpec& art : arts)
        AddGrains(total, PrinterFrameRules::Budget(art));
    return total;
}

int StageArtBudgetCalculator::FrameCellCount(const std::vector<StageArtSpec>& arts)
{
    RequireArts(arts);
    int cells = 0;
    // Counts the full square whatever the mask leaves active: display sizes 3 and 4 give 9 + 16 =
    // 25.
    for (const StageArtSpec& art : arts)
        cells += art.DisplaySize * art.DisplaySize;
    return cells;
}

ColorCounts StageDiruBudgetCalculator::Calculate(const LevelData& level)
{
    return Calculate(level.Arts, level.Pipes, level.FloorPipes);
}

ColorCounts StageDiruBudgetCalculator::Calculate(const std::vector<StageArtSpec>& arts,
                                                 const std::vector<PipeSpec>& pipes,
                                                 const std::vector<FloorPipeSpec>& floorPipes)
{
    ColorCounts total = StageArtBudgetCalculator::Calculate(arts);
    for (const PipeSpec& pipe : pipes)
        AddPipe(total, pipe);
    for (const FloorPipeSpec& floorPipe : floorPipes)
    {
        // A null floor pipe adds nothing, whereas a null art is refused.
        if (!floorPipe.IsNull)
            AddPipe(total, floorPipe.ToPipeSpec());
    }
    return total;
}

void StageDiruBudgetCalculator::AddPipe(ColorCounts& total, const PipeSpec& pipe)
{
    AddGrains(total, FrameDiruBudgetCalculator::Calculate(PipeArtBuilder::Build(pipe)));
}

bool StageArtOccupancy::Overlaps(const FrameMaskData& maskA, CellPos positionA, const FrameMaskData& maskB,
                                 CellPos positionB)
{
    const auto isShared = [&](CellPos cell) {
        // Adding positionA leads to the board and subtracting positionB leads into the second
        // mask. With A at (5, 2) and B at (3, 2), cell (0, 0) of A is cell (2, 0) of B. The result
        // may lie outside B, so this relies on IsActive being false there.
        return maskA.IsActive(cell) && maskB.IsActive(cell + positionA - positionB);
    };
    return std::ranges::any_of(CellRect{0, 0, maskA.Width, maskA.Height}.Cells(), isShared);
}
} // namespace Pourwell::Core
