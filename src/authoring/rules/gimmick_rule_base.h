#pragma once

#include "authoring/planner/gimmick_rule.h"

namespace Pourwell::Authoring
{
/// The places of the standard rules in a model.
enum class RuleOrder
{
    LockKey,
    WallHammer,
    Ice,
    CountdownAxis,
    Hidden,
    Glass,
    Garage,
    Barricade,
    RocketDock,
    Connected,
    AxisLock,
    Generator,
    Lift,
    FloorPipe,
    RopeScissors,
    Portal,
    PrinterFrame,
};

/// A run of a state's counters that belongs to one rule.
class CounterBlock
{
public:
    CounterBlock() = default;
    CounterBlock(PlanStateLayout& layout, int count) : _first(layout.Allocate(count)), _count(count) {}

    std::span<int> In(PlanState& state) const { return std::span(state.Counters).subspan(_first, _count); }
    std::span<const int> In(const PlanState& state) const { return std::span(state.Counters).subspan(_first, _count); }
    /// Whether none of them is above 0.
    bool IsSpent(const PlanState& state) const
    {
        return std::ranges::all_of(In(state), [](int counter) { return counter < 1; });
    }

private:
    int _first = 0;
    int _count = 0;
};

/// A rule that allows everything and does nothing, for the gimmicks to override what they need.
class GimmickRuleBase : public IGimmickRule
{
public:
    int Order() const override { return static_cast<int>(_order); }
    std::span<const std::string_view> Covers() const override { return _coveredNames; }
    bool AppliesTo(const PlanSetup&) const override { return true; }
    void Initialize(const PlanSetup&, PlanStateLayout&) override {}
    void WriteInitial(const PlanSetup&, PlanState&) const override {}
    bool CanMove(const PlanState&, int) const override { return true; }
    bool CanReceive(const PlanState&, int) const override { return true; }
    bool IsSourceOpen(const PlanState&, PlanSource) const override { return true; }
    void ConstrainMove(const PlanState&, int, MoveConstraint&) const override {}
    bool Advance(PlanState&) const override { return false; }
    void OnContainerFilled(PlanState&, int) const override {}
    void OnStageAdvanced(PlanState&, int) const override {}
    void Settle(PlanState&) const override {}

protected:
    GimmickRuleBase(RuleOrder order, std::vector<std::string_view> coveredNames)
        : _order(order), _coveredNames(std::move(coveredNames))
    {
    }

private:
    RuleOrder _order;
    std::vector<std::string_view> _coveredNames;
};
} // namespace Pourwell::Authoring
