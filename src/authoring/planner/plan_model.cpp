/*
 * Binds the gimmick rules of one board together, so that the planner can ask them as if they were
 * one. The constructor picks and sorts the rules and completes the first state. Afterwards a
 * permission needs the consent of every rule, while changes and events are passed to each rule in
 * turn.
 */
#include "authoring/planner/plan_model.h"

namespace Pourwell::Authoring
{
PlanModel::PlanModel(const PlanSetup& setup, RuleList rules) : _static(setup.Static), _initial(setup.Initial)
{
    PlanStateLayout layout;
    for (auto& rule : rules)
    {
        if (!rule->AppliesTo(setup))
            continue;
        // Counters are reserved in the order of the given list, before sorting.
        rule->Initialize(setup, layout);
        _rules.push_back(std::move(rule));
    }
    // Stable, so rules of equal Order keep their given sequence.
    std::ranges::stable_sort(_rules, {}, &IGimmickRule::Order);

    // The array can be sized only when every rule has reserved its slots, and must exist before
    // WriteInitial fills it.
    _initial.Counters.assign(layout.CounterCount(), 0);
    for (const auto& rule : _rules)
    {
        rule->WriteInitial(setup, _initial);
        if (const auto* extension = dynamic_cast<const IReachExtension*>(rule.get()))
            _reachExtensions.push_back(extension);
    }
}

bool PlanModel::CanMove(const PlanState& state, int container) const
{
    return !state.Has(container, PlanState::Filled) &&
           std::ranges::all_of(_rules, [&](const auto& rule) { return rule->CanMove(state, container); });
}

bool PlanModel::CanReceive(const PlanState& state, int container) const
{
    return !state.Has(container, PlanState::Filled | PlanState::Inert) &&
           std::ranges::all_of(_rules, [&](const auto& rule) { return rule->CanReceive(state, container); });
}

bool PlanModel::IsSourceOpen(const PlanState& state, PlanSource source) const
{
    return std::ranges::all_of(_rules, [&](const auto& rule) { return rule->IsSourceOpen(state, source); });
}

ContainerMoveAxis PlanModel::AxisFor(const PlanState& state, std::span<const int> members) const
{
    MoveConstraint constraint;
    for (const int member : members)
    {
        // A later limit replaces an earlier one, so the last member and, for it, the rule with the
        // highest Order decide.
        for (const auto& rule : _rules)
            rule->ConstrainMove(state, member, constraint);
    }
    return constraint.Axis();
}

bool PlanModel::Advance(PlanState& state) const
{
    bool changed = false;
    for (const auto& rule : _rules)
        changed |= rule->Advance(state);
    return changed;
}

void PlanModel::NotifyStageAdvanced(PlanState& state, int container) const
{
    for (const auto& rule : _rules)
        rule->OnStageAdvanced(state, container);
    // Deliveries wait until all rules have handled the event, so none settles on a half-updated
    // state.
    Settle(state);
}

void PlanModel::NotifyFilled(PlanState& state, int container) const
{
    // The container is already marked as filled, but its origin is still valid during these calls.
    for (const auto& rule : _rules)
        rule->OnContainerFilled(state, container);
    Settle(state);
}

void PlanModel::Settle(PlanState& state) const
{
    for (const auto& rule : _rules)
        rule->Settle(state);
}
} // namespace Pourwell::Authoring
