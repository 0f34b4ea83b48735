#pragma once

#include "levels/model/level_data.h"

#include <functional>
#include <vector>

/// What boards and frames both need to know about a mask of cells.
namespace Pourwell::Core::CellRegions
{
/// The 4-connected pieces of a rectangle's member cells, numbered as a row-major scan meets them.
struct Labels
{
    /// Row-major; -1 for a cell that is no member.
    std::vector<int> OfCell;
    int Count = 0;
};

/// Consecutive cells whose neighbour on one side is not active.
struct EdgeRun
{
    FrameFacing Side;
    int Start;
    int End;
    int Line;
};

Labels Label(int width, int height, const std::function<bool(int x, int y)>& isMember);
/// Row by row from the bottom.
std::vector<CellPos> ActiveCells(const FrameMaskData& mask);
/// Side by side (down, up, left, right), then line by line.
std::vector<EdgeRun> ExposedRuns(const FrameMaskData& mask);
} // namespace Pourwell::Core::CellRegions
