#pragma once

// Counts a level's diru per colour, grain by grain, exactly as the simulation will create it.

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
void AddGrains(ColorCounts& total, const ColorCounts& grains);

class FrameDiruBudgetCalculator
{
public:
    /// The grains that a picture puts into the open, unwalled part of its frame.
    static ColorCounts Calculate(const PixelArtData& art, const std::optional<FrameSpec>& frame = std::nullopt,
                                 const std::vector<WallSpec>& walls = {});
};

class StageArtBudgetCalculator
{
public:
    /// Every printer page included.
    static ColorCounts Calculate(const std::vector<StageArtSpec>& arts);
    static int FrameCellCount(const std::vector<StageArtSpec>& arts);
};

class StageDiruBudgetCalculator
{
public:
    static ColorCounts Calculate(const LevelData& level);
    static ColorCounts Calculate(const std::vector<StageArtSpec>& arts, const std::vector<PipeSpec>& pipes,
                                 const std::vector<FloorPipeSpec>& floorPipes = {});
    static void AddPipe(ColorCounts& total, const PipeSpec& pipe);
};

class StageArtOccupancy
{
public:
    /// Whether two masks, each with its cell (0, 0) at its position, share an active cell.
    static bool Overlaps(const FrameMaskData& maskA, CellPos positionA, const FrameMaskData& maskB, CellPos positionB);
};
} // namespace Pourwell::Core
