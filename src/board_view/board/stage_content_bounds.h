#pragma once

#include "simulation/board/board_geometry.h"

/// What the camera must show of a board.
namespace Pourwell::View::StageContentBounds
{
/// The floor and the near ends of the pipes, widened so that the floor stays in the middle. Throws ArgumentError for
/// the geometry of another board.
Rect Calculate(const Core::LevelData& level, const Core::BoardGeometry& geometry);
Rect Calculate(const Core::LevelData& level);

std::optional<Core::CellPos> TryMouthBoardCell(const Core::LevelData& level, const Core::PipeSpec& pipe);
/// Screen pixels for each cell.
float CalculateCellPixels(float viewportPixelHeight, float orthographicSize);
} // namespace Pourwell::View::StageContentBounds
