#pragma once

#include "simulation/diru/diru_grid.h"

namespace Pourwell::Core
{
/// Spawns grains of one colour one after another, each in the cell where DiruGrid::TrySpawnInColumn would put it, and
/// brings the grid's counts up to date once, when the fill ends. Nothing else may use the grid while the fill lasts.
class DiruColumnFill
{
public:
    DiruColumnFill(DiruGrid& grid, ColorType color);
    ~DiruColumnFill();
    DiruColumnFill(const DiruColumnFill&) = delete;
    DiruColumnFill& operator=(const DiruColumnFill&) = delete;

    /// In the lowest free cell of the column, or the highest. False when the column has none.
    bool TrySpawn(int x, bool fromTop, int8_t shade);

private:
    DiruGrid& _grid;
    ColorType _color;
    uint8_t _code;
    int _spawned = 0;
};
} // namespace Pourwell::Core
