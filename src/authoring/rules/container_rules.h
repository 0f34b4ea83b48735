#pragma once

// The rules that hold single containers back, or tie them together.

#include "authoring/rules/gimmick_rule_base.h"

namespace Pourwell::Authoring
{
/// One counter per container, which falls whenever another container fills.
class CountdownRule : public GimmickRuleBase
{
public:
    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    void OnContainerFilled(PlanState& state, int container) const override;

protected:
    CountdownRule(RuleOrder order, std::string_view name, int PlanContainerFacts::* start)
        : GimmickRuleBase(order, {name}), _start(start)
    {
    }

    bool HasRunOut(const PlanState& state, int container) const { return _counters.In(state)[container] < 1; }

private:
    int PlanContainerFacts::* _start;
    CounterBlock _counters;
};

/// A frozen container neither moves nor receives.
class IceRule final : public CountdownRule
{
public:
    IceRule() : CountdownRule(RuleOrder::Ice, "Ice", &PlanContainerFacts::Ice) {}

    bool CanMove(const PlanState& state, int container) const override { return HasRunOut(state, container); }
    bool CanReceive(const PlanState& state, int container) const override { return HasRunOut(state, container); }
};

/// A hidden container moves, but does not receive.
class HiddenRule final : public CountdownRule
{
public:
    HiddenRule() : CountdownRule(RuleOrder::Hidden, "Hidden", &PlanContainerFacts::Hidden) {}

    bool CanReceive(const PlanState& state, int container) const override { return HasRunOut(state, container); }
};

/// An axis limit that ends with its countdown.
class CountdownAxisRule final : public CountdownRule
{
public:
    CountdownAxisRule() : CountdownRule(RuleOrder::CountdownAxis, "CountdownAxis", &PlanContainerFacts::AxisCountdown)
    {
    }

    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void ConstrainMove(const PlanState& state, int container, MoveConstraint& constraint) const override;

private:
    const PlanStatic* _static = nullptr;
};

/// An axis limit that never ends.
class AxisLockRule final : public GimmickRuleBase
{
public:
    AxisLockRule() : GimmickRuleBase(RuleOrder::AxisLock, {"AxisLock"}) {}

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void ConstrainMove(const PlanState& state, int container, MoveConstraint& constraint) const override;

private:
    std::vector<ContainerMoveAxis> _axis;
};

/// When a linked container fills, the rest of its group stay linked as far as they still touch.
class ConnectedRule final : public GimmickRuleBase
{
public:
    ConnectedRule() : GimmickRuleBase(RuleOrder::Connected, {"Connected", "ConnectedPit"}) {}

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void OnContainerFilled(PlanState& state, int container) const override;

private:
    /// Takes out the first container and all that hang together with it.
    std::vector<int> TakeComponent(std::vector<int>& remaining) const;

    const PlanStatic* _static = nullptr;
};

/// Ropes hold a container in place until scissors of their colour have cut them all.
class RopeScissorsRule final : public GimmickRuleBase
{
public:
    RopeScissorsRule() : GimmickRuleBase(RuleOrder::RopeScissors, {"Rope", "Scissors", "RopeScissors"}) {}

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool CanMove(const PlanState& state, int container) const override { return _ropes[container].IsSpent(state); }
    void OnContainerFilled(PlanState& state, int container) const override { FireScissors(state, container); }
    void OnStageAdvanced(PlanState& state, int container) const override { FireScissors(state, container); }

private:
    /// -1 for a colour that no rope has.
    int ColorIndex(ColorType color) const;
    void FireScissors(PlanState& state, int source) const;

    std::vector<ColorType> _ropeColors;
    std::vector<int> _scissorsColor;
    /// For each container, a counter per rope colour.
    std::vector<CounterBlock> _ropes;
    CounterBlock _scissors;
};
} // namespace Pourwell::Authoring
