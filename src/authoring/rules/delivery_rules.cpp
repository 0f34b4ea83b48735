/*
 * Lets a filled or advanced container send out its key or hammer, and keeps the delivery waiting
 * while there is no target. An event runs through Arm and DeliverIfDue to the subclass's
 * TryDeliver, and Settle repeats the attempt for what is still pending. Whatever changes during a
 * plan sits in the PlanState counters, while the rule objects hold setup facts and the places of
 * those counters. Initialize therefore has to run before WriteInitial, and WriteInitial before the
 * first event.
 */
#include "authoring/rules/delivery_rules.h"

namespace Pourwell::Authoring
{
namespace
{
constexpr float FarAway = std::numeric_limits<float>::max();

Vec2 CenterOf(CellPos cell)
{
    return cell.ToVec2() + Vec2{0.5f, 0.5f};
}

float DistanceSquared(const PlanWallFacts& wall, Vec2 point)
{
    float nearest = FarAway;
    for (const CellPos cell : wall.BoardCells)
        nearest = std::min(nearest, (CenterOf(cell) - point).LengthSquared());
    return nearest;
}
} // namespace

void DeliveryRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        _pending.In(state)[container] = setup.Containers[container].*_isPending;
        // A container that starts past its first stage or already filled counts as armed, so its
        // delivery can go out at the first Settle without a new event.
        _armed.In(state)[container] = state.Stage[container] > 0 || state.Has(container, PlanState::Filled);
    }
}

void DeliveryRule::Settle(PlanState& state) const
{
    for (int container = 0; container < state.ContainerCount(); ++container)
        DeliverIfDue(state, container);
}

void DeliveryRule::Arm(PlanState& state, int source) const
{
    _armed.In(state)[source] = 1;
    DeliverIfDue(state, source);
}

void DeliveryRule::DeliverIfDue(PlanState& state, int source) const
{
    int& pending = _pending.In(state)[source];
    // Pending is cleared only on success: a key whose sole lock sits on a sealed container stays
    // due until a later Settle finds that lock free.
    if (pending != 0 && _armed.In(state)[source] != 0 && TryDeliver(state, source))
        pending = 0;
}

bool LockKeyRule::AppliesTo(const PlanSetup& setup) const
{
    return std::ranges::any_of(setup.Containers, [](const PlanContainerFacts& facts) {
        return facts.Lock > 0 || facts.KeyGrade != Core::LockGrade::None;
    });
}

void LockKeyRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    const int count = CountOf(setup.Containers);
    _locks = {layout, count};
    _pending = {layout, count};
    _armed = {layout, count};
    for (const PlanContainerFacts& facts : setup.Containers)
    {
        _lockGrade.push_back(facts.LockGrade);
        _keyGrade.push_back(facts.KeyGrade);
    }
}

void LockKeyRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    DeliveryRule::WriteInitial(setup, state);
    std::ranges::transform(setup.Containers, _locks.In(state).begin(), &PlanContainerFacts::Lock);
}

bool LockKeyRule::TryDeliver(PlanState& state, int source) const
{
    // The lowest index wins among equal matches. One key takes one lock, so a target with 2 locks
    // drops to 1 and still refuses to receive.
    for (int target = 0; target < state.ContainerCount(); ++target)
    {
        int& locks = _locks.In(state)[target];
        if (locks > 0 && _lockGrade[target] == _keyGrade[source] &&
            !state.Has(target, PlanState::Sealed | PlanState::Filled))
        {
            --locks;
            return true;
        }
    }
    return false;
}

bool WallHammerRule::AppliesTo(const PlanSetup& setup) const
{
    return !setup.Walls.empty() || std::ranges::any_of(setup.Containers, &PlanContainerFacts::HammerPending);
}

void WallHammerRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    const int count = CountOf(setup.Containers);
    // Not owned: the object behind setup.Static has to outlive this rule.
    _static = setup.Static.get();
    _walls = setup.Walls;
    _hammers = {layout, CountOf(_walls)};
    _pending = {layout, count};
    _origins = {layout, 2 * count};
    _armed = {layout, count};
}

void WallHammerRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    DeliveryRule::WriteInitial(setup, state);
    std::ranges::transform(_walls, _hammers.In(state).begin(), &PlanWallFacts::Hammers);
    for (int container = 0; container < state.ContainerCount(); ++container)
        RememberOrigin(state, container, setup.Containers[container].LastOrigin);
}

void WallHammerRule::Arm(PlanState& state, int source) const
{
    // Has to precede the base call, which may deliver at once and measures from this position. A
    // waiting hammer keeps it, wherever the container moves, until the next arming.
    RememberOrigin(state, source, state.Origins[source]);
    DeliveryRule::Arm(state, source);
}

bool WallHammerRule::TryDeliver(PlanState& state, int source) const
{
    const std::optional<int> wall = NearestWall(state, RememberedCenter(state, source));
    // NearestWall returns only walls with at least 1 hammer to go, so each count reaches 0 once.
    // From 2, the first hit leaves 1 and the second pools the regions.
    if (wall && --_hammers.In(state)[*wall] == 0)
        state.UnionAll(_walls[*wall].Regions);
    return wall.has_value();
}

void WallHammerRule::RememberOrigin(PlanState& state, int container, CellPos origin) const
{
    _origins.In(state)[2 * container] = origin.x;
    _origins.In(state)[2 * container + 1] = origin.y;
}

// Averages the cell centres: origin (2, 3) with cells (0, 0) and (1, 0) gives (3, 3.5). Needs at
// least one cell, as the sum is divided by their number.
Vec2 WallHammerRule::RememberedCenter(const PlanState& state, int container) const
{
    const CellPos origin{_origins.In(state)[2 * container], _origins.In(state)[2 * container + 1]};
    const std::vector<CellPos>& cells = _static->Containers[container].Cells;
    Vec2 sum;
    for (const CellPos cell : cells)
        sum += CenterOf(origin + cell);
    return sum / static_cast<float>(cells.size());
}

bool WallHammerRule::IsCovered(const PlanState& state, const PlanWallFacts& wall) const
{
    return std::ranges::any_of(wall.BoardCells, [&](CellPos cell) {
        // The bounds test comes first, so that no cell off the board is turned into an index.
        return _static->InBounds(cell) && state.CellHas(_static->CellIndex(cell), PlanState::GarageClosed);
    });
}

std::optional<int> WallHammerRule::NearestWall(const PlanState& state, Vec2 center) const
{
    std::optional<int> best;
    float bestDistance = FarAway;
    for (int wall = 0; wall < CountOf(_walls); ++wall)
    {
        if (_hammers.In(state)[wall] < 1 || IsCovered(state, _walls[wall]))
            continue;
        const float distance = DistanceSquared(_walls[wall], center);
        if (distance > bestDistance)
            continue;
        // Reached only by a wall no farther than the best so far. A clearly nearer one replaces
        // it; at equal distance the lower Id does, so Id 3 displaces Id 7.
        if (!best || !Approximately(distance, bestDistance) || _walls[wall].Id < _walls[*best].Id)
        {
            best = wall;
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace Pourwell::Authoring
