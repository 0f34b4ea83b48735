#pragma once

#include "authoring/planner/plan_model.h"

namespace Pourwell::Authoring
{
/// Ordered lets a container take only the front of a pipe; Unordered, its colour from any segment.
POURWELL_ENUM(PipeFlowMode, Ordered, Unordered);

/// The planner's diru flow: at once, and by counts instead of grain by grain.
namespace FlowResolver
{
/// Lets every container draw what it touches, and every gimmick react, until nothing changes.
void Resolve(const PlanModel& model, PlanState& state, PipeFlowMode mode);
PlanState Resolved(const PlanModel& model, PlanState state, PipeFlowMode mode);
bool IsSolved(const PlanState& state);
/// The grains that all containers still need, later stages included.
int RemainingDemand(const PlanStatic& board, const PlanState& state);
/// In the region and the pipes that feed it, whether or not they are open.
int AvailableAt(const PlanState& state, const PlanStatic& board, int region, ColorType color, PipeFlowMode mode);
} // namespace FlowResolver
} // namespace Pourwell::Authoring
