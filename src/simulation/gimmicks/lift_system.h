#pragma once

#include "simulation/containers/container_model.h"
#include "simulation/gimmicks/board_queries.h"

namespace Pourwell::Core
{
class BoardGrid;

/// A rectangle of cells under which blocks wait until nothing stands on it.
class LiftModel
{
public:
    /// The positions are the board origins of the contents.
    LiftModel(LiftSpec spec, ContainerList contents, std::vector<CellPos> positions);

    const std::string& Id() const { return _spec.Id; }
    const LiftSpec& Spec() const { return _spec; }
    const std::vector<CellPos>& Cells() const { return _cells; }
    const ContainerList& Contents() const { return _contents; }
    const std::vector<CellPos>& Positions() const { return _positions; }
    bool IsRisen() const { return _isRisen; }
    void MarkRisen();

    Event<> Risen;

private:
    LiftSpec _spec;
    std::vector<CellPos> _cells;
    ContainerList _contents;
    std::vector<CellPos> _positions;
    bool _isRisen = false;
};

/// Raises each lift of a board once, when its area is empty.
class LiftSystem
{
public:
    LiftSystem(std::vector<std::shared_ptr<LiftModel>> lifts, BoardGrid& board, ComponentLookup componentOf);

    const std::vector<std::shared_ptr<LiftModel>>& Lifts() const { return _lifts; }
    bool HasAny() const { return !_lifts.empty(); }
    void Step(const SpawnAreaTest& isSpawnAreaClear = {}, const CellPredicate& isInClosedGarage = {});

private:
    bool IsAreaEmpty(const LiftModel& lift) const;
    /// All of them or none.
    bool TryOccupyCells(const LiftModel& lift);

    std::vector<std::shared_ptr<LiftModel>> _lifts;
    BoardGrid& _board;
    ComponentLookup _componentOf;
};
} // namespace Pourwell::Core
