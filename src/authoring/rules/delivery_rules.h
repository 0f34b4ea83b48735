#pragma once

#include "authoring/rules/gimmick_rule_base.h"

namespace Pourwell::Authoring
{
/// Something that a container sends out once it has completed a stage. Without a target it waits for one.
class DeliveryRule : public GimmickRuleBase
{
public:
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    void OnContainerFilled(PlanState& state, int container) const override { Arm(state, container); }
    void OnStageAdvanced(PlanState& state, int container) const override { Arm(state, container); }
    void Settle(PlanState& state) const override;

protected:
    DeliveryRule(RuleOrder order, std::vector<std::string_view> names, bool PlanContainerFacts::* isPending)
        : GimmickRuleBase(order, std::move(names)), _isPending(isPending)
    {
    }

    virtual void Arm(PlanState& state, int source) const;
    /// Returns whether there was a target.
    virtual bool TryDeliver(PlanState& state, int source) const = 0;

    // Per container. The subclass reserves them among its own counters.
    CounterBlock _pending;
    CounterBlock _armed;

private:
    void DeliverIfDue(PlanState& state, int source) const;

    bool PlanContainerFacts::* _isPending;
};

/// A key opens one lock of its grade; a locked container does not receive.
class LockKeyRule final : public DeliveryRule
{
public:
    LockKeyRule() : DeliveryRule(RuleOrder::LockKey, {"Lock", "Key"}, &PlanContainerFacts::KeyPending) {}

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool CanReceive(const PlanState& state, int container) const override { return _locks.In(state)[container] < 1; }

private:
    bool TryDeliver(PlanState& state, int source) const override;

    CounterBlock _locks;
    std::vector<Core::LockGrade> _lockGrade;
    std::vector<Core::LockGrade> _keyGrade;
};

/// A hammer hits the nearest wall; a broken wall pools the regions that it kept apart.
class WallHammerRule final : public DeliveryRule
{
public:
    WallHammerRule() : DeliveryRule(RuleOrder::WallHammer, {"Wall", "HammerHole"}, &PlanContainerFacts::HammerPending)
    {
    }

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;

private:
    void Arm(PlanState& state, int source) const override;
    bool TryDeliver(PlanState& state, int source) const override;
    void RememberOrigin(PlanState& state, int container, CellPos origin) const;
    Vec2 RememberedCenter(const PlanState& state, int container) const;
    bool IsCovered(const PlanState& state, const PlanWallFacts& wall) const;
    std::optional<int> NearestWall(const PlanState& state, Vec2 center) const;

    const PlanStatic* _static = nullptr;
    std::vector<PlanWallFacts> _walls;
    CounterBlock _hammers;
    /// X and y of each container, from where its hammer sets off.
    CounterBlock _origins;
};
} // namespace Pourwell::Authoring
