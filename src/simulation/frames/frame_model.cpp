/*
 * Builds the starting grid of a picture and answers questions about its grains. The build order is
 * fixed: size and open shape first, then the walls, then the coloured grains, which must find the
 * walls already in place. The model holds the result through a shared pointer and forwards
 * counting, collecting and stepping to it, so whoever takes the shared grid works on the same
 * state.
 */
#include "simulation/frames/frame_model.h"

#include "base/seeded_random.h"
#include "simulation/frames/frame_grain_masks.h"

namespace Pourwell::Core
{
namespace
{
constexpr int ShadedPercent = 20;
constexpr int MaxShade = 6;

// About 80 of 100 grains stay plain; the others get 1 to 6 with either sign. A plain grain uses
// one draw and a shaded one three, so one extra call shifts the shades of all grains after it.
int8_t NextShade(SeededRandom& random)
{
    if (random.Next(0, 100) >= ShadedPercent)
        return 0;
    const int amount = random.Next(1, MaxShade + 1);
    return static_cast<int8_t>(random.Next(0, 2) != 0 ? amount : -amount);
}

void BlockWalls(DiruGrid& grid, const GrainMask& walls)
{
    for (int y = 0; y < grid.Height(); ++y)
    {
        for (int x = 0; x < grid.Width(); ++x)
        {
            if (walls.Get(x, y))
                grid.SetBlocked(x, y);
        }
    }
}

/// A shade is drawn even where the grain finds no place, so that walls do not change the rest of the picture.
void FillPixel(DiruGrid& grid, CellPos corner, int edgeGrains, ColorType color, SeededRandom& random)
{
    for (int y = corner.y; y < corner.y + edgeGrains; ++y)
    {
        for (int x = corner.x; x < corner.x + edgeGrains; ++x)
            grid.TrySpawn(x, y, color, NextShade(random));
    }
}
} // namespace

DiruGrid BuildFilledGrid(const PixelArtData& data, const std::optional<FrameSpec>& frame, int seed, bool columnOnlyFlow,
                         std::span<const WallSpec> walls)
{
    const int edgeGrains = FrameArtScale::EdgeGrains(data, frame);
    // Used as a divisor below, so it must not drop under 1.
    const int pixelsPerCell = std::max(FrameArtScale::ArtPixelsPerFrameCell(data, frame), 1);
    const int width = edgeGrains * data.Width;
    const int height = edgeGrains * data.Height;
    const std::optional<FrameMaskData> mask = frame && frame->HasMask() ? std::optional(frame->Mask) : std::nullopt;

    DiruGrid grid(width, height, FrameOpenMaskBuilder::Build(frame, width, height), !columnOnlyFlow, seed,
                  columnOnlyFlow);
    // Blocking comes before the fill, so that the grains under a wall are refused when they are
    // spawned.
    if (const auto wallMask = FrameWallMaskBuilder::Build(walls, width, height, mask))
        BlockWalls(grid, *wallMask);

    SeededRandom random(seed);
    for (int y = 0; y < data.Height; ++y)
    {
        for (int x = 0; x < data.Width; ++x)
        {
            const ColorType color = data.GetPixel(x, y);
            // With 2 pixels per cell, pixel (3, 1) belongs to mask cell (1, 0); with 4 grains per
            // edge it fills x 12 to 15 and y 4 to 7. A pixel that is skipped here draws no shades.
            if (color != ColorType::None && (!mask || mask->IsActive(x / pixelsPerCell, y / pixelsPerCell)))
                FillPixel(grid, CellPos{x, y} * edgeGrains, edgeGrains, color, random);
        }
    }
    return grid;
}

FrameModel::FrameModel(const PixelArtData& data, int seed) : FrameModel(data, std::nullopt, seed) {}

FrameModel::FrameModel(const PixelArtData& data, const std::optional<FrameSpec>& frame, int seed, bool columnOnlyFlow,
                       std::span<const WallSpec> walls)
    : _grid(std::make_shared<DiruGrid>(BuildFilledGrid(data, frame, seed, columnOnlyFlow, walls)))
{
    // Stays empty for a model built without a frame, so users of Geometry() have to test it first.
    if (frame)
        _geometry.emplace(frame->Mask);
}

// Gaps are passed over: the answer is the lowest grain of the column at whatever height, not just
// the one in row 0.
ColorType FrameModel::BottomColorAt(int grainX) const
{
    for (int y = 0; y < _grid->Height(); ++y)
    {
        if (const DiruCell cell = _grid->Get(grainX, y); cell.IsDiru)
            return cell.Color;
    }
    return ColorType::None;
}

bool FrameModel::HasColorInBottomRange(int minGx, int maxGx, ColorType color, int rangeRows) const
{
    const int lastColumn = _grid->Width() - 1;
    for (int y = 0; y < std::min(rangeRows, _grid->Height()); ++y)
    {
        // Both ends are clamped, so a range that lies wholly beside the grid tests the nearest
        // edge column: at width 10, columns 12 to 15 become column 9.
        for (int x = Clamp(minGx, 0, lastColumn); x <= Clamp(maxGx, 0, lastColumn); ++x)
        {
            if (const DiruCell cell = _grid->Get(x, y); cell.IsDiru && cell.Color == color)
                return true;
        }
    }
    return false;
}

int FrameModel::Collect(ColorType color, int minGx, int maxGx, int rangeRows, int maxRemoves,
                        std::vector<CellPos>* samples, int sampleStride)
{
    // The grid takes the last row and not a row count, so 3 rows are passed as 2. A count of 0
    // would turn into row -1.
    if (rangeRows < 1)
        return 0;
    return _grid->Collect(color, minGx, maxGx, rangeRows - 1, maxRemoves, samples, sampleStride, FrameFacing::Down);
}

int FrameModel::Collect(ColorType color, int minGx, int maxGx, int minGy, int maxGy, int maxRemoves,
                        std::vector<CellPos>* samples, int sampleStride, FrameFacing facing, int preferredAlongGrain)
{
    return _grid->Collect(color, minGx, maxGx, minGy, maxGy, maxRemoves, samples, sampleStride, facing,
                          preferredAlongGrain);
}
} // namespace Pourwell::Core
