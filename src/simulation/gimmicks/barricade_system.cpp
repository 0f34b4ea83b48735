/*
 * Blocks the cells of each barricade on the board and frees them from the outer end inwards, one
 * step per filled container.
 */
#include "simulation/gimmicks/barricade_system.h"

#include "simulation/board/board_grid.h"

namespace Pourwell::Core
{
BarricadeModel::BarricadeModel(const BarricadeSpec& spec) : _spec(spec), _remaining(Length()) {}

// Counts from the base at 0 up to and including the remaining segments, so 3 remaining segments
// occupy 4 cells. A barricade that is gone occupies none.
std::vector<CellPos> BarricadeModel::OccupiedCells() const
{
    std::vector<CellPos> cells;
    for (int segment = 0; !IsGone() && segment <= _remaining; ++segment)
        cells.push_back(Origin() + Step() * segment);
    return cells;
}

// Must not be called once the barricade is gone. Going from 2 to 1 frees one cell; going from 1 to
// 0 frees the last segment and the base.
std::vector<CellPos> BarricadeModel::Shorten()
{
    std::vector<CellPos> freed{Origin() + Step() * _remaining};
    --_remaining;
    if (IsGone())
        freed.push_back(Origin());
    return freed;
}

BarricadeSystem::BarricadeSystem(std::span<const BarricadeSpec> specs, BoardGrid& board) : _board(board)
{
    for (const BarricadeSpec& spec : specs)
    {
        _barricades.push_back(std::make_shared<BarricadeModel>(spec));
        _board.SetBlocked(_barricades.back()->OccupiedCells());
    }
}

void BarricadeSystem::NotifyContainerFilled()
{
    for (const auto& barricade : _barricades)
    {
        if (barricade->IsGone())
            continue;
        _board.ClearBlocked(barricade->Shorten());
        barricade->RaiseRemainingChanged();
    }
}
} // namespace Pourwell::Core
