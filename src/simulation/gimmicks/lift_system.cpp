/*
 * Puts the sealed blocks of a lift on the board once nothing occupies its cells. Step runs the
 * tests for a lift that has not risen, then claims grid cells for its blocks, and after that
 * commits and unseals them and marks the lift as risen. A lift that fails on the way stays unrisen
 * and is tried again on the next Step.
 */
#include "simulation/gimmicks/lift_system.h"

#include "base/log.h"
#include "simulation/board/board_grid.h"

namespace Pourwell::Core
{
LiftModel::LiftModel(LiftSpec spec, ContainerList contents, std::vector<CellPos> positions)
    : _spec(std::move(spec)), _cells(_spec.Cells()), _contents(std::move(contents)), _positions(std::move(positions))
{
    if (_positions.size() != _contents.size())
        throw ArgumentError("A lift needs one position per block.");
}

void LiftModel::MarkRisen()
{
    // Set before the event, so a handler of Risen that asks IsRisen gets true.
    _isRisen = true;
    Risen.Raise();
}

LiftSystem::LiftSystem(std::vector<std::shared_ptr<LiftModel>> lifts, BoardGrid& board, ComponentLookup componentOf)
    : _lifts(std::move(lifts)), _board(board), _componentOf(std::move(componentOf))
{
    if (!_componentOf)
        throw ArgumentError("componentOf");
}

void LiftSystem::Step(const SpawnAreaTest& isSpawnAreaClear, const CellPredicate& isInClosedGarage)
{
    for (const auto& lift : _lifts)
    {
        if (lift->IsRisen() || !IsAreaEmpty(*lift) || AnyCell(lift->Cells(), isInClosedGarage))
            continue;
        // Claiming cells comes last because it writes to the board; a refusal by the spawn test
        // then leaves nothing to undo.
        if ((isSpawnAreaClear && !isSpawnAreaClear(lift->Cells())) || !TryOccupyCells(*lift))
            continue;
        for (size_t index = 0; index < lift->Contents().size(); ++index)
        {
            lift->Contents()[index]->Commit(lift->Positions()[index]);
            lift->Contents()[index]->Unseal();
        }
        lift->MarkRisen();
    }
}

bool LiftSystem::IsAreaEmpty(const LiftModel& lift) const
{
    return std::ranges::all_of(lift.Cells(), [this](CellPos cell) {
        return _board.OwnerAt(cell) == BoardGrid::NoOwner && !_board.IsBlocked(cell);
    });
}

bool LiftSystem::TryOccupyCells(const LiftModel& lift)
{
    for (size_t index = 0; index < lift.Contents().size(); ++index)
    {
        const ContainerModel& block = *lift.Contents()[index];
        const CellPos position = lift.Positions()[index];
        if (_board.TryCommitInComponent(block.Id(), position, block.Shape().Cells, _componentOf(block.Id())))
            continue;
        Log::Error("[LiftSystem] 리프트 {0}: 안쪽 블록 {1}를 {2}에 올리지 못했다.", lift.Id(), block.Id(), position);
        // The blocks before index are the ones that hold cells. If the third block fails, index is
        // 2 and blocks 0 and 1 are taken off again, so the next Step does not find the area
        // occupied by them.
        for (size_t placed = 0; placed < index; ++placed)
            _board.Remove(lift.Contents()[placed]->Id());
        return false;
    }
    return true;
}
} // namespace Pourwell::Core
