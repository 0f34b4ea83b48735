#pragma once

#include "authoring/planner/gimmick_rule.h"

namespace Pourwell::Authoring
{
/// One board as the planner sees it: its fixed facts, the rules of its gimmicks and its first state. Immutable.
class PlanModel
{
public:
    using RuleList = std::vector<std::unique_ptr<IGimmickRule>>;

    /// Keeps those rules that apply to the setup.
    PlanModel(const PlanSetup& setup, RuleList rules);

    const PlanStatic& Static() const { return *_static; }
    /// By their Order.
    const RuleList& Rules() const { return _rules; }
    std::span<const IReachExtension* const> ReachExtensions() const { return _reachExtensions; }
    PlanState CreateInitialState() const { return _initial; }

    bool CanMove(const PlanState& state, int container) const;
    bool CanReceive(const PlanState& state, int container) const;
    bool IsSourceOpen(const PlanState& state, PlanSource source) const;
    ContainerMoveAxis AxisFor(const PlanState& state, std::span<const int> members) const;

    /// Returns whether any rule changed the state.
    bool Advance(PlanState& state) const;
    void NotifyStageAdvanced(PlanState& state, int container) const;
    void NotifyFilled(PlanState& state, int container) const;

private:
    void Settle(PlanState& state) const;

    std::shared_ptr<const PlanStatic> _static;
    RuleList _rules;
    std::vector<const IReachExtension*> _reachExtensions;
    PlanState _initial;
};
} // namespace Pourwell::Authoring
