/*
 * Feeds queued blocks from generators onto the board. TryPlaceNext commits a block to its spawn
 * cells, and the caller then advances the queue, either at once in PlaceFirstBlocks or through a
 * timed emergence in Step. Because the block is committed before it emerges, its cells are taken
 * for the whole emergence. A generator's own cells stay blocked until its last block is out.
 */
#include "simulation/gimmicks/generator_system.h"

#include "simulation/board/board_grid.h"

#include <utility>

namespace Pourwell::Core
{
GeneratorModel::GeneratorModel(GeneratorSpec spec, ContainerList queue)
    : _spec(std::move(spec)), _cells(_spec.Cells()), _queue(std::move(queue))
{
}

// Needs a block left in the queue. The queue has advanced before Emerged is raised, so Next
// already gives the following block.
void GeneratorModel::BeginEmerge(int ticks)
{
    _emerging = _queue[_next++];
    _emergeTicksLeft = ticks;
    SetBlocked(false, false);
    Emerged.Raise(*_emerging);
}

void GeneratorModel::SetBlocked(bool blocked, bool byDrag)
{
    const bool waitsForDrag = blocked && byDrag;
    // Compares both flags, so BlockedChanged can be raised again with true when only the reason
    // for the block changes.
    if (_isBlocked == blocked && _isWaitingForDrag == waitsForDrag)
        return;
    _isBlocked = blocked;
    _isWaitingForDrag = waitsForDrag;
    BlockedChanged.Raise(blocked);
}

void GeneratorModel::CompleteEmerge()
{
    // Cleared before the event, so listeners see no emerging block, while the local pointer keeps
    // the block available to them.
    const auto block = std::exchange(_emerging, nullptr);
    _emergeTicksLeft = 0;
    EmergeCompleted.Raise(*block);
}

void GeneratorModel::MarkDepleted()
{
    _isDepleted = true;
    Depleted.Raise();
}

GeneratorSystem::GeneratorSystem(std::vector<std::shared_ptr<GeneratorModel>> generators, BoardGrid& board,
                                 ComponentLookup componentOf)
    : _generators(std::move(generators)), _board(board), _componentOf(std::move(componentOf))
{
    if (!_componentOf)
        throw ArgumentError("componentOf");
    ReassertBlockedCells();
}

void GeneratorSystem::ReassertBlockedCells()
{
    for (const auto& generator : _generators)
    {
        // Depleted generators are skipped, as their freed cells may already hold containers.
        if (!generator->IsDepleted())
            _board.SetBlocked(generator->Cells());
    }
}

void GeneratorSystem::PlaceFirstBlocks(const CellPredicate& isInClosedGarage)
{
    for (const auto& generator : _generators)
    {
        if (AnyCell(generator->Cells(), isInClosedGarage))
            continue;
        // Passes no spawn area test, so only the board decides whether there is room. The loop
        // ends when the queue is empty or a block does not fit.
        while (generator->Remaining() > 0 && TryPlaceNext(*generator, {}))
        {
            // Next still returns the block just placed, so it must be unsealed before the queue
            // advances.
            generator->Next()->Unseal();
            generator->TakeNextWithoutEmerge();
            DepleteIfEmpty(*generator);
        }
    }
}

// Each generator either starts a block or advances the one emerging, not both in one step. A block
// started in step n is out in step n + 33, and the next can start in step n + 34 at the earliest.
void GeneratorSystem::Step(const SpawnAreaTest& isSpawnAreaClear, const CellPredicate& isInClosedGarage)
{
    for (const auto& generator : _generators)
    {
        if (!generator->Emerging())
        {
            const bool hasWork = generator->Remaining() > 0 && !AnyCell(generator->Cells(), isInClosedGarage);
            if (hasWork && TryPlaceNext(*generator, isSpawnAreaClear))
                generator->BeginEmerge(EmergeTicks);
        }
        else if (generator->TickEmerge())
        {
            generator->Emerging()->Unseal();
            generator->CompleteEmerge();
            DepleteIfEmpty(*generator);
        }
    }
}

// Needs a block left in the queue, and leaves the queue as it is. On success both the board and
// the block record the new origin, and they must agree.
bool GeneratorSystem::TryPlaceNext(GeneratorModel& generator, const SpawnAreaTest& isSpawnAreaClear)
{
    const auto block = generator.Next();
    const ShapeDef& shape = block->Shape();
    const CellPos origin = generator.Spec().SpawnOrigin(shape);
    _area.clear();
    for (const CellPos cell : shape.Cells)
        _area.push_back(origin + cell);

    const bool hasRoom = _board.CanPlaceInComponent(block->Id(), origin, shape.Cells, _componentOf(block->Id()));
    if (!hasRoom || (isSpawnAreaClear && !isSpawnAreaClear(_area)))
    {
        // If the board had room, the spawn area test was what failed, so the generator is waiting
        // for a drag.
        generator.SetBlocked(true, hasRoom);
        return false;
    }
    _board.Commit(block->Id(), origin, shape.Cells);
    block->Commit(origin);
    return true;
}

// The remaining count already drops to 0 when the last block begins to emerge, so Step calls this
// only after the emergence completes. Otherwise the generator's cells would be freed too early.
void GeneratorSystem::DepleteIfEmpty(GeneratorModel& generator)
{
    if (generator.Remaining() > 0)
        return;
    _board.ClearBlocked(generator.Cells());
    generator.MarkDepleted();
}
} // namespace Pourwell::Core
