#pragma once

// The board cells that the parts of a level cover. What cannot be located covers none.

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
std::vector<CellPos> BlockCells(const ContainerSpec& block, const ShapeCatalog& shapes);
/// Row by row from the bottom.
std::vector<CellPos> ArtCells(const StageArtSpec& art);
std::vector<CellPos> WallCells(const StageArtSpec& art, const WallSpec& wall);
/// From the frame outward.
std::vector<CellPos> PipeBodyCells(const LevelData& level, const PipeSpec& pipe);
} // namespace Pourwell::Core
