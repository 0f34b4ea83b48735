#pragma once

#include "authoring/planner/plan_setup.h"

#include <string_view>

namespace Pourwell::Authoring
{
/// An art or a pipe, as a source of diru.
struct PlanSource
{
    bool IsPipe = false;
    int Index = 0;

    static PlanSource Art(int index) { return {false, index}; }
    static PlanSource Pipe(int index) { return {true, index}; }
};

/// Hands out the slots of PlanState::Counters while a model is built.
class PlanStateLayout
{
public:
    int CounterCount() const { return _counterCount; }
    /// Returns the first slot of the new block.
    int Allocate(int count) { return std::exchange(_counterCount, _counterCount + count); }

private:
    int _counterCount = 0;
};

/// Collects the axis limit of one move. The last limit given holds.
class MoveConstraint
{
public:
    ContainerMoveAxis Axis() const { return _axis; }

    void Restrict(ContainerMoveAxis axis)
    {
        if (axis != ContainerMoveAxis::None)
            _axis = axis;
    }

private:
    ContainerMoveAxis _axis = ContainerMoveAxis::None;
};

/// How one gimmick takes part in planning. Whatever changes during a plan lies in the state, never in the rule.
class IGimmickRule
{
public:
    virtual ~IGimmickRule() = default;

    virtual int Order() const = 0;
    /// The names of the level gimmicks that it models.
    virtual std::span<const std::string_view> Covers() const = 0;
    virtual bool AppliesTo(const PlanSetup& setup) const = 0;
    /// Keeps the facts that it needs, and reserves its counters.
    virtual void Initialize(const PlanSetup& setup, PlanStateLayout& layout) = 0;
    virtual void WriteInitial(const PlanSetup& setup, PlanState& state) const = 0;

    virtual bool CanMove(const PlanState& state, int container) const = 0;
    virtual bool CanReceive(const PlanState& state, int container) const = 0;
    virtual bool IsSourceOpen(const PlanState& state, PlanSource source) const = 0;
    virtual void ConstrainMove(const PlanState& state, int container, MoveConstraint& constraint) const = 0;

    virtual void OnContainerFilled(PlanState& state, int container) const = 0;
    virtual void OnStageAdvanced(PlanState& state, int container) const = 0;
    /// Makes the changes that happen by themselves, and returns whether there were any.
    virtual bool Advance(PlanState& state) const = 0;
    /// Completes the deliveries that have become possible.
    virtual void Settle(PlanState& state) const = 0;
};

/// Containers that are about to move together, and the board around them.
struct MovingUnit
{
    const PlanStatic& Static;
    const PlanState& State;
    /// The container on each cell.
    std::span<const int> Owners;
    std::span<const int> Members;
    ContainerMoveAxis Axis = ContainerMoveAxis::None;
};

/// A way to get further than by sliding.
class IReachExtension
{
public:
    virtual ~IReachExtension() = default;

    /// Appends the deltas that the unit can reach from this one.
    virtual void Extend(const MovingUnit& unit, CellPos delta, std::vector<CellPos>& into) const = 0;
};
} // namespace Pourwell::Authoring
