#pragma once

#include "simulation/containers/container_model.h"
#include "simulation/gimmicks/board_queries.h"

namespace Pourwell::Core
{
class BoardGrid;

/// A bar of cells that pushes its queued blocks onto the board, one at a time.
class GeneratorModel
{
public:
    GeneratorModel(GeneratorSpec spec, ContainerList queue);

    const std::string& Id() const { return _spec.Id; }
    const GeneratorSpec& Spec() const { return _spec; }
    GeneratorFacing Facing() const { return _spec.Facing; }
    const std::vector<CellPos>& Cells() const { return _cells; }
    /// Every block, those that have come out included.
    const ContainerList& Queue() const { return _queue; }
    int Remaining() const { return static_cast<int>(_queue.size()) - _next; }
    /// Null when no block is left.
    std::shared_ptr<ContainerModel> Next() const { return Remaining() > 0 ? _queue[_next] : nullptr; }
    /// Null unless a block is on its way out.
    const std::shared_ptr<ContainerModel>& Emerging() const { return _emerging; }
    int EmergeTicksLeft() const { return _emergeTicksLeft; }
    bool IsBlocked() const { return _isBlocked; }
    /// Blocked only by a container that is being dragged.
    bool IsWaitingForDrag() const { return _isWaitingForDrag; }
    bool IsDepleted() const { return _isDepleted; }

    /// A block has started to come out.
    Event<ContainerModel&> Emerged;
    Event<ContainerModel&> EmergeCompleted;
    Event<bool> BlockedChanged;
    Event<> Depleted;

private:
    friend class GeneratorSystem;

    void BeginEmerge(int ticks);
    void SetBlocked(bool blocked, bool byDrag);
    void TakeNextWithoutEmerge() { ++_next; }
    /// Returns whether the block is out.
    bool TickEmerge() { return _emerging && --_emergeTicksLeft < 1; }
    void CompleteEmerge();
    void MarkDepleted();

    GeneratorSpec _spec;
    std::vector<CellPos> _cells;
    ContainerList _queue;
    int _next = 0;
    std::shared_ptr<ContainerModel> _emerging;
    int _emergeTicksLeft = 0;
    bool _isBlocked = false;
    bool _isWaitingForDrag = false;
    bool _isDepleted = false;
};

/// Runs the generators of a board, and keeps their bodies blocked until they are used up.
class GeneratorSystem
{
public:
    static constexpr int EmergeTicks = 33;

    GeneratorSystem(std::vector<std::shared_ptr<GeneratorModel>> generators, BoardGrid& board,
                    ComponentLookup componentOf);

    const std::vector<std::shared_ptr<GeneratorModel>>& Generators() const { return _generators; }
    bool HasAny() const { return !_generators.empty(); }

    /// Blocks the bodies again, after a garage over one has freed its cells.
    void ReassertBlockedCells();
    /// Puts out at once the blocks that there is room for.
    void PlaceFirstBlocks(const CellPredicate& isInClosedGarage = {});
    void Step(const SpawnAreaTest& isSpawnAreaClear = {}, const CellPredicate& isInClosedGarage = {});

private:
    /// Commits the next block in front of the generator, or marks the generator as blocked.
    bool TryPlaceNext(GeneratorModel& generator, const SpawnAreaTest& isSpawnAreaClear);
    void DepleteIfEmpty(GeneratorModel& generator);

    std::vector<std::shared_ptr<GeneratorModel>> _generators;
    BoardGrid& _board;
    ComponentLookup _componentOf;
    std::vector<CellPos> _area;
};
} // namespace Pourwell::Core
