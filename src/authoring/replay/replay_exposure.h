#pragma once

#include "authoring/planner/plan_action_generator.h"

#include <map>

namespace Pourwell::Authoring
{
class SessionProjector;

/// What a move would really gain. The planner counts all diru of a region as within reach; on the board only the
/// grains that lie at the frame's edge are.
class ReplayExposure
{
public:
    explicit ReplayExposure(const SessionProjector& projector) : _projector(projector) {}

    /// Forgets the grain counts of the last decision.
    void BeginDecision(const PlanSetup& setup);

    int ExposedNow(int container, CellPos origin, ColorType color) const;
    /// The same, counted once per decision.
    int Exposed(int container, CellPos origin, ColorType color);
    /// Summed over the members that can receive.
    int Exposure(const PlanModel& model, const PlanState& live, PlanMove move);
    /// The exposure, or 0 for a competitive move.
    int Gain(const PlanModel& model, const PlanState& live, PlanMove move);

    static bool IsContactMove(const PlanModel& model, const PlanState& live, PlanMove move);
    /// Whether the move would take diru that a hammer carrier, or a container already drawing there, needs first.
    bool IsCompetitive(const PlanModel& model, const PlanState& live, PlanMove move) const;

private:
    bool StarvesHammerCarrier(const PlanStatic& board, const PlanState& live, std::span<const int> members,
                              int member) const;

    const SessionProjector& _projector;
    std::map<std::pair<PlanSpot, ColorType>, int> _cache;
    std::vector<int> _hammerCarriers;
    bool _wallsStanding = false;
};
} // namespace Pourwell::Authoring
