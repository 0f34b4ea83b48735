/*
 * Holds what restricts containers and how filling others loosens it: countdowns, locked axes, link
 * groups and ropes that scissors cut. Filling a container lowers the counters of others and breaks
 * up the link group it was in. Fixed data such as axes and rope colours is gathered at
 * initialisation, while counters and group numbers belong to the plan state. Counters must
 * therefore be laid out before their starting values are written.
 */
#include "authoring/rules/container_rules.h"

namespace Pourwell::Authoring
{
namespace
{
std::vector<ContainerMoveAxis> PermanentAxes(const PlanSetup& setup)
{
    std::vector<ContainerMoveAxis> axes;
    for (int container = 0; container < CountOf(setup.Containers); ++container)
    {
        const PlanContainerFacts& facts = setup.Containers[container];
        // An axis that is counting down or already free yields None, which leaves only the locks
        // that hold for the whole plan.
        const bool isPermanent = facts.AxisCountdown < 1 && !facts.IsAxisFree;
        axes.push_back(isPermanent ? setup.Static->Containers[container].Axis : ContainerMoveAxis::None);
    }
    return axes;
}
} // namespace

bool CountdownRule::AppliesTo(const PlanSetup& setup) const
{
    // _start is the projection that picks the starting count out of each container's facts;
    // WriteInitial uses the same one.
    return std::ranges::any_of(setup.Containers, [](int count) { return count > 0; }, _start);
}

void CountdownRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _counters = {layout, CountOf(setup.Containers)};
}

void CountdownRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    std::ranges::transform(setup.Containers, _counters.In(state).begin(), _start);
}

void CountdownRule::OnContainerFilled(PlanState& state, int container) const
{
    for (int other = 0; other < state.ContainerCount(); ++other)
    {
        // A container's own filling does not lower its own counter, and one that has run out is
        // not lowered further. A count of 3 thus needs three other containers to fill.
        if (other != container && !state.Has(other, PlanState::Filled | PlanState::Sealed) && !HasRunOut(state, other))
            --_counters.In(state)[other];
    }
}

void CountdownAxisRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    CountdownRule::Initialize(setup, layout);
    _static = setup.Static.get();
}

void CountdownAxisRule::ConstrainMove(const PlanState& state, int container, MoveConstraint& constraint) const
{
    // The axis binds only while the counter still runs.
    if (!HasRunOut(state, container))
        constraint.Restrict(_static->Containers[container].Axis);
}

bool AxisLockRule::AppliesTo(const PlanSetup& setup) const
{
    return std::ranges::any_of(PermanentAxes(setup), [](auto axis) { return axis != ContainerMoveAxis::None; });
}

void AxisLockRule::Initialize(const PlanSetup& setup, PlanStateLayout&)
{
    _axis = PermanentAxes(setup);
}

void AxisLockRule::ConstrainMove(const PlanState&, int container, MoveConstraint& constraint) const
{
    constraint.Restrict(_axis[container]);
}

bool ConnectedRule::AppliesTo(const PlanSetup& setup) const
{
    return std::ranges::any_of(setup.Initial.GroupOf, [](int group) { return group >= 0; });
}

void ConnectedRule::Initialize(const PlanSetup& setup, PlanStateLayout&)
{
    _static = setup.Static.get();
}

// Dissolves the whole group, then regroups the other members by adjacency. If 0, 1, 2 and 3 stand
// in a row and 1 fills, 0 is left alone without a group, while 2 and 3 form group 2.
void ConnectedRule::OnContainerFilled(PlanState& state, int container) const
{
    const int group = state.GroupOf[container];
    if (group < 0)
        return;
    std::vector<int> remaining;
    for (int member = 0; member < state.ContainerCount(); ++member)
    {
        if (state.GroupOf[member] != group)
            continue;
        state.GroupOf[member] = PlanState::NoGroup;
        if (member != container)
            remaining.push_back(member);
    }
    while (!remaining.empty())
    {
        const std::vector<int> component = TakeComponent(remaining);
        // A lone member keeps the NoGroup it was given above.
        if (component.size() < 2)
            continue;
        for (const int member : component)
            state.GroupOf[member] = component.front();
    }
}

// Moves the first remaining container, and all that connect to it directly or through others, out
// of the list. The list must not be empty.
std::vector<int> ConnectedRule::TakeComponent(std::vector<int>& remaining) const
{
    std::vector<int> component{remaining.front()};
    remaining.erase(remaining.begin());
    // The component doubles as the queue of the search. It grows inside the loop, so it is walked
    // by index; iterators could be invalidated.
    for (size_t joined = 0; joined < component.size(); ++joined)
    {
        const std::vector<bool>& adjacent = _static->Adjacent[component[joined]];
        const auto touches = [&adjacent](int other) { return adjacent[other]; };
        std::ranges::copy_if(remaining, std::back_inserter(component), touches);
        std::erase_if(remaining, touches);
    }
    return component;
}

bool RopeScissorsRule::AppliesTo(const PlanSetup& setup) const
{
    return std::ranges::any_of(setup.Containers, [](const PlanContainerFacts& facts) {
        return !facts.Ropes.empty() || facts.Scissors != ColorType::None;
    });
}

void RopeScissorsRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    // The colours of all containers have to be known before the next loop, which sizes each rope
    // block by their number.
    for (const PlanContainerFacts& facts : setup.Containers)
    {
        for (const ColorType color : facts.Ropes)
        {
            if (ColorIndex(color) < 0)
                _ropeColors.push_back(color);
        }
    }
    for (const PlanContainerFacts& facts : setup.Containers)
    {
        _ropes.emplace_back(layout, CountOf(_ropeColors));
        // Scissors whose colour matches no rope get -1.
        _scissorsColor.push_back(ColorIndex(facts.Scissors));
    }
    _scissors = {layout, CountOf(setup.Containers)};
}

void RopeScissorsRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        const PlanContainerFacts& facts = setup.Containers[container];
        // Ropes of one colour add up, so two red ropes need two cuts.
        for (const ColorType color : facts.Ropes)
            ++_ropes[container].In(state)[ColorIndex(color)];
        _scissors.In(state)[container] = facts.Scissors != ColorType::None;
    }
}

int RopeScissorsRule::ColorIndex(ColorType color) const
{
    const auto found = std::ranges::find(_ropeColors, color);
    return found == _ropeColors.end() ? -1 : static_cast<int>(found - _ropeColors.begin());
}

void RopeScissorsRule::FireScissors(PlanState& state, int source) const
{
    // Scissors are used up even when they cut nothing.
    const bool hadScissors = std::exchange(_scissors.In(state)[source], 0) != 0;
    // The -1 must be turned away before the loop, where the colour is used as an index into the
    // rope counters.
    if (!hadScissors || _scissorsColor[source] < 0)
        return;
    for (int target = 0; target < state.ContainerCount(); ++target)
    {
        int& ropes = _ropes[target].In(state)[_scissorsColor[source]];
        // One pair of scissors cuts one rope, and the lowest index goes first: if containers 1 and
        // 4 both have a matching rope, only 1 loses it. The source's own ropes do not count.
        if (target != source && !state.Has(target, PlanState::Filled) && ropes > 0)
        {
            --ropes;
            return;
        }
    }
}
} // namespace Pourwell::Authoring
