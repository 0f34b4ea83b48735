/*
 * Turns a state into the list of drags that a search may try, and plays a chosen one. Generate
 * takes each group once, through its leader, asks the pathfinder where it can go, and in Heuristic
 * breadth thins out the places that amount to the same. Apply then shifts and touches the members;
 * the flow has to be resolved separately afterwards.
 */
#include "authoring/planner/plan_action_generator.h"

#include "authoring/planner/board_pathfinder.h"
#include "base/format.h"

#include <set>

namespace Pourwell::Authoring
{
namespace
{
/// Each member with each root region that it touches. Equal signatures reach the same diru.
using ContactSignature = std::set<std::pair<int, int>>;

// One member that would touch grains of its current colour makes the move useful for the whole
// unit. Closed sources count too, so a container may move up to one before it opens.
bool IsUseful(const MovingUnit& unit, CellPos delta, PipeFlowMode mode)
{
    for (const int member : unit.Members)
    {
        const ColorType color = unit.Static.CurrentColor(unit.State, member);
        for (const int region : unit.Static.ContactRegions(member, unit.State.Origins[member] + delta))
        {
            if (unit.Static.MayDrawFrom(member, region) &&
                FlowResolver::AvailableAt(unit.State, unit.Static, region, color, mode) > 0)
                return true;
        }
    }
    return false;
}

ContactSignature SignatureOf(const MovingUnit& unit, CellPos delta)
{
    ContactSignature signature;
    for (const int member : unit.Members)
    {
        // Storing the root makes merged regions equal. If region 5 was merged into 4, member 2
        // touching either or both gives the single pair (2, 4).
        for (const int region : unit.Static.ContactRegions(member, unit.State.Origins[member] + delta))
            signature.emplace(member, unit.State.Root(region));
    }
    return signature;
}

// Of the useful deltas that share a signature, only the first is kept, so the order of the
// reachable ones matters. The others compete for the parking places: with 5 of them and a limit of
// 2, the last 2 stay.
std::vector<CellPos> HeuristicDeltas(const MovingUnit& unit, const std::vector<CellPos>& reachable, int parkingPerUnit,
                                     PipeFlowMode mode)
{
    std::vector<CellPos> kept;
    std::vector<CellPos> parked;
    std::set<ContactSignature> signatures;
    for (const CellPos delta : reachable)
    {
        if (IsUseful(unit, delta, mode))
        {
            if (signatures.insert(SignatureOf(unit, delta)).second)
                kept.push_back(delta);
        }
        else if (delta != CellPos{})
        {
            parked.push_back(delta);
        }
    }
    // The last ones found lie furthest away.
    kept.insert(kept.end(), parked.end() - Clamp(parkingPerUnit, 0, CountOf(parked)), parked.end());
    return kept;
}

// A group carries the index of its leader. If containers 3 and 5 both have group 3, only 3 passes,
// and the group is not listed twice.
bool LeadsUnit(const PlanState& state, int container)
{
    const int group = state.GroupOf[container];
    return !state.Has(container, PlanState::Filled) && (group < 0 || group == container);
}
} // namespace

std::string PlanMove::ToString() const
{
    return Format("#{0} {1}", Leader, Delta);
}

std::vector<int> PlanActionGenerator::Members(const PlanState& state, int leader)
{
    // A container without a group is returned as it is, even when filled; within a group the
    // filled ones are left out.
    const int group = state.GroupOf[leader];
    if (group < 0)
        return {leader};
    std::vector<int> members;
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        if (state.GroupOf[container] == group && !state.Has(container, PlanState::Filled))
            members.push_back(container);
    }
    return members;
}

// Expects the state before the move; after Apply the delta would be added twice.
std::vector<PlanSpot> PlanActionGenerator::Targets(const PlanState& state, PlanMove move)
{
    std::vector<PlanSpot> targets;
    for (const int member : Members(state, move.Leader))
        targets.push_back({member, state.Origins[member] + move.Delta});
    return targets;
}

std::vector<PlanMove> PlanActionGenerator::Generate(const PlanModel& model, const PlanState& state,
                                                    ActionBreadth breadth, int parkingPerUnit, PipeFlowMode mode)
{
    // Built once for all leaders, because generating moves leaves the state unchanged.
    const std::vector<int> owners = BoardPathfinder::BuildOwners(model.Static(), state);
    std::vector<PlanMove> moves;
    for (int leader = 0; leader < state.ContainerCount(); ++leader)
    {
        if (!LeadsUnit(state, leader))
            continue;
        const std::vector<int> members = Members(state, leader);
        // One member that is held back holds back the whole group.
        if (!std::ranges::all_of(members, [&](int member) { return model.CanMove(state, member); }))
            continue;

        // The unit only refers to the state, owners and members, so it must not outlive them.
        const MovingUnit unit{model.Static(), state, owners, members, model.AxisFor(state, members)};
        std::vector<CellPos> deltas = BoardPathfinder::ReachableDeltas(unit, model.ReachExtensions());
        // Touching in place is a move only while some member is untouched; after that it would
        // change nothing.
        if (std::ranges::all_of(members, [&](int member) { return state.Has(member, PlanState::Touched); }))
            std::erase(deltas, CellPos{});
        if (breadth == ActionBreadth::Heuristic)
            deltas = HeuristicDeltas(unit, deltas, parkingPerUnit, mode);
        for (const CellPos delta : deltas)
            moves.push_back({leader, delta});
    }
    return moves;
}

void PlanActionGenerator::Apply(PlanState& state, PlanMove move)
{
    for (const int member : Members(state, move.Leader))
    {
        state.Origins[member] += move.Delta;
        // Set even for a zero delta: the flow lets a container draw by contact only once it is
        // touched.
        state.Set(member, PlanState::Touched, true);
    }
}

PlanState PlanActionGenerator::Applied(PlanState state, PlanMove move)
{
    Apply(state, move);
    return state;
}

bool PlanActionGenerator::TouchesFrame(const PlanStatic& board, const PlanState& state, PlanMove move)
{
    // Any contact counts, whatever the colour and however little the region holds.
    return std::ranges::any_of(Targets(state, move), [&](PlanSpot target) {
        return !board.ContactRegions(target.Container, target.Origin).empty();
    });
}
} // namespace Pourwell::Authoring
