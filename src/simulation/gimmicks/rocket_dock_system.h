#pragma once

#include "base/event.h"
#include "levels/model/level_data.h"

#include <memory>
#include <span>

namespace Pourwell::Core
{
class BoardGrid;

/// A rocket whose back moves along its route with every fill, until it meets the front and frees the route.
class RocketDockModel
{
public:
    explicit RocketDockModel(const RocketDockSpec& spec);

    const std::string& Id() const { return _id; }
    const std::vector<CellPos>& Route() const { return _route; }
    int BackIndex() const { return _backIndex; }
    CellPos BackCell() const { return _route[_backIndex]; }
    CellPos FrontCell() const { return _route.back(); }
    /// Fills until it docks.
    int StepsRemaining() const { return static_cast<int>(_route.size()) - _backIndex - RocketCells; }
    bool IsDocked() const { return StepsRemaining() == 0; }
    std::vector<CellPos> OccupiedCells() const;

    Event<RocketDockModel&> Advanced;
    Event<RocketDockModel&> Docked;

private:
    friend class RocketDockSystem;

    /// The back and the front.
    static constexpr int RocketCells = 2;

    /// Returns the cells that it frees.
    std::vector<CellPos> Advance();
    void RaiseAdvanced();

    std::string _id;
    std::vector<CellPos> _route;
    int _backIndex = 0;
};

/// Keeps the routes of a board's rockets blocked.
class RocketDockSystem
{
public:
    RocketDockSystem(std::span<const RocketDockSpec> specs, BoardGrid& board);

    const std::vector<std::shared_ptr<RocketDockModel>>& Rockets() const { return _rockets; }
    bool HasAny() const { return !_rockets.empty(); }
    /// Moves every rocket before any of them raises an event.
    void NotifyContainerFilled();

private:
    BoardGrid& _board;
    std::vector<std::shared_ptr<RocketDockModel>> _rockets;
};
} // namespace Pourwell::Core
