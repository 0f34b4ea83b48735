/*
 * Brings waiting containers into play from generators and lifts, and offers a dragged unit the
 * places it can reach through portals. The waiting rules share a base that knows which containers
 * began out of play and tests whether an area is free. Initialize must run first, as it reserves
 * the counters that WriteInitial then fills. What changes later is kept in the plan state and not
 * in the rule, so advancing one state leaves the others alone.
 */
#include "authoring/rules/arrival_rules.h"

#include "authoring/planner/board_pathfinder.h"

namespace Pourwell::Authoring
{
void WaitingContainersRule::Initialize(const PlanSetup& setup, PlanStateLayout&)
{
    // A plain pointer into the setup's static part, which has to stay alive as long as the rule is
    // used.
    _static = setup.Static.get();
    _waiting.assign(setup.Containers.size(), false);
}

bool WaitingContainersRule::CanMove(const PlanState& state, int container) const
{
    // The waiting mark is never cleared on arrival; from then on the OnBoard flag lets the
    // container pass. Containers that never waited pass whatever their flag says.
    return !_waiting[container] || state.Has(container, PlanState::OnBoard);
}

void WaitingContainersRule::MarkWaiting(std::span<const int> containers)
{
    for (const int container : containers)
        _waiting[container] = true;
}

bool WaitingContainersRule::IsAreaFree(const PlanState& state, std::span<const CellPos> cells, CellPos offset) const
{
    // Built anew on each call, so a container put on the board a moment ago is already taken into
    // account.
    const std::vector<int> owners = BoardPathfinder::BuildOwners(*_static, state);
    const MovingUnit nobody{*_static, state, owners, {}};
    return std::ranges::all_of(cells, [&](CellPos cell) { return BoardPathfinder::CellFits(nobody, cell + offset); });
}

void WaitingContainersRule::PutOnBoard(PlanState& state, int container, CellPos origin)
{
    state.Origins[container] = origin;
    state.Set(container, PlanState::OnBoard, true);
}

void GeneratorRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    WaitingContainersRule::Initialize(setup, layout);
    _generators = setup.Generators;
    _spawned = {layout, CountOf(_generators)};
    for (const PlanGeneratorFacts& generator : _generators)
        MarkWaiting(generator.Queue);
}

void GeneratorRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    for (const PlanGeneratorFacts& generator : _generators)
        state.SetCells(generator.Cells, PlanState::GeneratorCell, !generator.Queue.empty());
}

bool GeneratorRule::Advance(PlanState& state) const
{
    bool changed = false;
    // The call stands on the right of |=, so it runs for each generator even after one has
    // spawned. A generator puts out at most one container per pass.
    for (int generator = 0; generator < CountOf(_generators); ++generator)
        changed |= TrySpawn(state, _generators[generator], _spawned.In(state)[generator]);
    return changed;
}

bool GeneratorRule::TrySpawn(PlanState& state, const PlanGeneratorFacts& generator, int& spawned) const
{
    // The counter is both the number already out and the index of the next in the queue.
    if (spawned >= CountOf(generator.Queue) || state.AnyCellHas(generator.Cells, PlanState::GarageClosed))
        return false;
    const int container = generator.Queue[spawned];
    const CellPos origin = generator.Origins[spawned];
    if (!IsAreaFree(state, Static().Containers[container].Cells, origin))
        return false;
    PutOnBoard(state, container, origin);
    // The last container out also clears the generator's cells: with a queue of 3, this happens as
    // the counter goes from 2 to 3.
    if (++spawned == CountOf(generator.Queue))
        state.SetCells(generator.Cells, PlanState::GeneratorCell, false);
    return true;
}

void LiftRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    WaitingContainersRule::Initialize(setup, layout);
    _lifts = setup.Lifts;
    _rise = {layout, CountOf(_lifts)};
    for (const PlanLiftFacts& lift : _lifts)
    {
        if (!lift.IsRisen)
            MarkWaiting(lift.Contents);
        std::vector<CellPos>& platform = _platforms.emplace_back();
        // Cell numbers run row by row: on a board 8 wide, cell 19 is x 3, y 2.
        for (const int cell : lift.Cells)
            platform.push_back({cell % Static().Width, cell / Static().Width});
    }
}

void LiftRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    // A lift that has risen or carries nothing starts at 0, so Advance passes it by.
    for (int lift = 0; lift < CountOf(_lifts); ++lift)
        _rise.In(state)[lift] = !_lifts[lift].IsRisen && !_lifts[lift].Contents.empty();
}

bool LiftRule::Advance(PlanState& state) const
{
    bool changed = false;
    for (int lift = 0; lift < CountOf(_lifts); ++lift)
    {
        int& rise = _rise.In(state)[lift];
        // The whole platform must be free, not just the cells its containers will take, since they
        // all come up together.
        if (rise == 0 || !IsAreaFree(state, _platforms[lift]))
            continue;
        const PlanLiftFacts& facts = _lifts[lift];
        for (int carried = 0; carried < CountOf(facts.Contents); ++carried)
            PutOnBoard(state, facts.Contents[carried], facts.Origins[carried]);
        rise = 0;
        changed = true;
    }
    return changed;
}

void PortalRule::Extend(const MovingUnit& unit, CellPos delta, std::vector<CellPos>& into) const
{
    if (!_network.HasAny())
        return;
    std::vector<CellPos> cells;
    for (const int member : unit.Members)
    {
        for (const CellPos offset : unit.Static.Containers[member].Cells)
            cells.push_back(unit.State.Origins[member] + delta + offset);
    }
    // The exit is relative to the unit after delta, so the two are added: a delta of (2, 0) and an
    // exit of (5, 0) test, and later offer, (7, 0).
    const Core::CellPredicate exitFits = [&](CellPos exit) { return BoardPathfinder::Fits(unit, delta + exit); };
    const Core::CellPredicate isCellFree = [&](CellPos cell) { return BoardPathfinder::CellFits(unit, cell); };
    for (const Core::PortalWall wall : Core::PortalNetwork::Walls())
    {
        const Core::PortalPushResult push = _network.Evaluate(cells, wall, unit.Axis, exitFits, isCellFree);
        if (push.Kind == Core::PortalPushKind::CanEnter)
            into.push_back(delta + push.ExitDelta);
    }
}
} // namespace Pourwell::Authoring
