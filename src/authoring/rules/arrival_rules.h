#pragma once

// The rules that bring containers to a place: from a generator, from under the floor, or through a portal.

#include "authoring/rules/gimmick_rule_base.h"

namespace Pourwell::Authoring
{
/// Containers that are out of play until the rule puts them on the board.
class WaitingContainersRule : public GimmickRuleBase
{
public:
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    bool CanMove(const PlanState& state, int container) const override;
    bool CanReceive(const PlanState& state, int container) const override { return CanMove(state, container); }

protected:
    using GimmickRuleBase::GimmickRuleBase;

    const PlanStatic& Static() const { return *_static; }
    void MarkWaiting(std::span<const int> containers);
    /// Whether a container could stand on all the cells, moved by the offset.
    bool IsAreaFree(const PlanState& state, std::span<const CellPos> cells, CellPos offset = {}) const;
    static void PutOnBoard(PlanState& state, int container, CellPos origin);

private:
    const PlanStatic* _static = nullptr;
    std::vector<bool> _waiting;
};

/// A generator puts out its next container as soon as there is room for it.
class GeneratorRule final : public WaitingContainersRule
{
public:
    GeneratorRule() : WaitingContainersRule(RuleOrder::Generator, {"Generator"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.Generators.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool Advance(PlanState& state) const override;

private:
    bool TrySpawn(PlanState& state, const PlanGeneratorFacts& generator, int& spawned) const;

    std::vector<PlanGeneratorFacts> _generators;
    CounterBlock _spawned;
};

/// A lift rises once nothing stands on it.
class LiftRule final : public WaitingContainersRule
{
public:
    LiftRule() : WaitingContainersRule(RuleOrder::Lift, {"Lift"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.Lifts.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool Advance(PlanState& state) const override;

private:
    std::vector<PlanLiftFacts> _lifts;
    std::vector<std::vector<CellPos>> _platforms;
    /// 1 while a lift has yet to rise.
    CounterBlock _rise;
};

/// Containers that are pushed into a portal come out of its other end.
class PortalRule final : public GimmickRuleBase, public IReachExtension
{
public:
    explicit PortalRule(Core::PortalNetwork network = Core::PortalNetwork::Empty())
        : GimmickRuleBase(RuleOrder::Portal, {"Portal"}), _network(std::move(network))
    {
    }

    bool AppliesTo(const PlanSetup& setup) const override { return setup.Static->Portals.HasAny(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout&) override { _network = setup.Static->Portals; }
    void Extend(const MovingUnit& unit, CellPos delta, std::vector<CellPos>& into) const override;

private:
    Core::PortalNetwork _network;
};
} // namespace Pourwell::Authoring
