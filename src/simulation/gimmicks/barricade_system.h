#pragma once

#include "base/event.h"
#include "levels/model/level_data.h"

#include <memory>
#include <span>

namespace Pourwell::Core
{
class BoardGrid;

/// A bar of blocked cells that loses its outermost segment with every fill; its base goes with the last.
class BarricadeModel
{
public:
    explicit BarricadeModel(const BarricadeSpec& spec);

    const std::string& Id() const { return _spec.Id; }
    CellPos Origin() const { return _spec.Origin(); }
    BarricadeDirection Direction() const { return _spec.Direction; }
    CellPos Step() const { return _spec.Step(); }
    /// Segments at the start, the base not counted.
    int Length() const { return std::max(_spec.Length, 0); }
    int Remaining() const { return _remaining; }
    bool IsGone() const { return _remaining < 1; }
    std::vector<CellPos> OccupiedCells() const;

    Event<int> RemainingChanged;

private:
    friend class BarricadeSystem;

    /// Returns the cells that it frees.
    std::vector<CellPos> Shorten();
    void RaiseRemainingChanged() const { RemainingChanged.Raise(_remaining); }

    BarricadeSpec _spec;
    int _remaining;
};

/// Keeps the cells of a board's barricades blocked.
class BarricadeSystem
{
public:
    BarricadeSystem(std::span<const BarricadeSpec> specs, BoardGrid& board);

    const std::vector<std::shared_ptr<BarricadeModel>>& Barricades() const { return _barricades; }
    bool HasAny() const { return !_barricades.empty(); }
    void NotifyContainerFilled();

private:
    BoardGrid& _board;
    std::vector<std::shared_ptr<BarricadeModel>> _barricades;
};
} // namespace Pourwell::Core
