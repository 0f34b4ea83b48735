#pragma once

// The rules of what blocks board cells for a while.

#include "authoring/rules/gimmick_rule_base.h"

namespace Pourwell::Authoring
{
/// A closed garage blocks its cells and seals the containers, arts and pipes under it.
class GarageRule final : public GimmickRuleBase
{
public:
    GarageRule() : GimmickRuleBase(RuleOrder::Garage, {"Garage", "ColorGarage", "SignalGarage"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.Garages.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool CanMove(const PlanState& state, int container) const override;
    bool CanReceive(const PlanState& state, int container) const override { return CanMove(state, container); }
    bool IsSourceOpen(const PlanState& state, PlanSource source) const override;
    void OnContainerFilled(PlanState& state, int container) const override;

private:
    bool IsClosed(const PlanState& state, int garage) const { return !_counters[garage].IsSpent(state); }
    void CountFill(PlanState& state, int garage, ColorType color) const;
    void ApplyFlags(PlanState& state) const;

    const PlanStatic* _static = nullptr;
    std::vector<PlanGarageFacts> _garages;
    /// For each garage: one per slot of a signal garage, else one.
    std::vector<CounterBlock> _counters;
};

/// Every fill shortens every barricade.
class BarricadeRule final : public GimmickRuleBase
{
public:
    BarricadeRule() : GimmickRuleBase(RuleOrder::Barricade, {"Barricade"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.Barricades.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    void OnContainerFilled(PlanState& state, int container) const override;

private:
    void ApplyFlags(PlanState& state) const;

    std::vector<PlanBarricadeFacts> _barricades;
    CounterBlock _remaining;
};

/// Every fill moves the back of every rocket, until it docks and frees its route.
class RocketDockRule final : public GimmickRuleBase
{
public:
    RocketDockRule() : GimmickRuleBase(RuleOrder::RocketDock, {"RocketDock"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.RocketDocks.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    void OnContainerFilled(PlanState& state, int container) const override;

private:
    bool IsDocked(const PlanState& state, int rocket) const;
    void ApplyFlags(PlanState& state) const;

    std::vector<PlanRocketDockFacts> _rockets;
    CounterBlock _back;
};

/// A floor pipe blocks its cell until it is empty.
class FloorPipeRule final : public GimmickRuleBase
{
public:
    FloorPipeRule() : GimmickRuleBase(RuleOrder::FloorPipe, {"FloorPipe"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.FloorPipes.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout&) override { _pipes = setup.FloorPipes; }
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool Advance(PlanState& state) const override;

private:
    std::vector<PlanFloorPipeFacts> _pipes;
};
} // namespace Pourwell::Authoring
