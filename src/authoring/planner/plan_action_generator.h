#pragma once

#include "authoring/planner/flow_resolver.h"

namespace Pourwell::Authoring
{
/// A drag of one container with its link group. The delta (0, 0) touches it where it stands.
struct PlanMove
{
    int Leader = 0;
    CellPos Delta;

    bool operator==(const PlanMove&) const = default;
    bool IsTouchOnly() const { return Delta == CellPos{}; }
    std::string ToString() const;
};

/// A move that was played, and the state before it.
struct PlanDecision
{
    std::shared_ptr<const PlanModel> Model;
    PlanState State;
    PlanMove Chosen;
};

/// Heuristic keeps one move for each way of reaching diru, and a few that only make room.
POURWELL_ENUM(ActionBreadth, Heuristic, Exhaustive);

/// Lists and applies the moves of a planned board.
namespace PlanActionGenerator
{
/// The containers that move with the leader, itself included.
std::vector<int> Members(const PlanState& state, int leader);
/// Where the move puts each member.
std::vector<PlanSpot> Targets(const PlanState& state, PlanMove move);
/// Group by group; within a group the useful moves come before those that park it.
std::vector<PlanMove> Generate(const PlanModel& model, const PlanState& state, ActionBreadth breadth,
                               int parkingPerUnit, PipeFlowMode mode);
/// Moves and touches the group. No diru flows.
void Apply(PlanState& state, PlanMove move);
PlanState Applied(PlanState state, PlanMove move);
/// Whether any member ends up against a frame.
bool TouchesFrame(const PlanStatic& board, const PlanState& state, PlanMove move);
} // namespace PlanActionGenerator
} // namespace Pourwell::Authoring
