/*
 * Keeps the groups of linked containers and splits them when a container leaves. Two views are
 * kept in step: the list of groups, searched by group id, and a map from container id to its
 * current group. Dissolve and Detach both end in Replace, which retires the group, registers its
 * successors and then raises the event.
 */
#include "simulation/containers/container_link_system.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Core
{
namespace
{
/// Moves the first container, and all that are connected to it, out of the list.
ContainerList TakeConnected(ContainerList& remaining)
{
    // The list must not be empty.
    ContainerList connected{remaining.front()};
    remaining.erase(remaining.begin());
    // The vector grows while it is walked, hence the index: each container found is checked for
    // neighbours of its own.
    for (size_t index = 0; index < connected.size(); ++index)
    {
        const ContainerModel& member = *connected[index];
        const auto touches = [&](const auto& other) { return ContainerLinkGroup::AreAdjacent(member, *other); };
        std::ranges::copy_if(remaining, std::back_inserter(connected), touches);
        std::erase_if(remaining, touches);
    }
    return connected;
}

ContainerLinkGroup::List SuccessorsWithout(const ContainerLinkGroup& group, int containerId)
{
    ContainerList remaining = group.Members();
    std::erase_if(remaining, [=](const auto& member) { return member->Id() == containerId; });
    ContainerLinkGroup::List successors;
    while (!remaining.empty())
    {
        // If 1 to 5 of group g touch in a row, detaching 3 leaves g:1 and g:4. The remaining list
        // stays in id order, so a piece is named after its lowest id. A piece of one container
        // gets no group.
        const ContainerList members = TakeConnected(remaining);
        if (members.size() > 1)
            successors.push_back(
                std::make_shared<ContainerLinkGroup>(Format("{0}:{1}", group.Id(), members.front()->Id()), members));
    }
    return successors;
}
} // namespace

void ContainerLinkSystem::Add(std::shared_ptr<ContainerLinkGroup> group)
{
    if (!group)
        throw ArgumentError("group");
    // Dissolved groups are searched too, so an id cannot be used again.
    if (Find(group->Id()))
        throw ArgumentError(Format("Duplicate connected pit group {0}", group->Id()));
    for (const auto& member : group->Members())
        _byContainer[member->Id()] = group;
    // The move comes last, since the loop above still copies the pointer.
    _groups.push_back(std::move(group));
}

std::shared_ptr<ContainerLinkGroup> ContainerLinkSystem::LiveGroup(std::string_view groupId) const
{
    auto group = Find(groupId);
    return group && !group->IsDissolved() ? group : nullptr;
}

std::shared_ptr<ContainerLinkGroup> ContainerLinkSystem::GroupFor(int containerId) const
{
    const auto found = _byContainer.find(containerId);
    return found == _byContainer.end() ? nullptr : found->second;
}

bool ContainerLinkSystem::Dissolve(std::string_view groupId, ContainerLinkDissolveReason reason, int triggerContainerId)
{
    const auto group = LiveGroup(groupId);
    if (group)
        Replace(*group, {}, reason, triggerContainerId);
    return group != nullptr;
}

bool ContainerLinkSystem::Detach(int containerId, ContainerLinkDissolveReason reason)
{
    const auto group = GroupFor(containerId);
    // Even when the rest still hangs together it gets a new group; a pair leaves none.
    if (group)
        Replace(*group, SuccessorsWithout(*group, containerId), reason, containerId);
    return group != nullptr;
}

std::shared_ptr<ContainerLinkGroup> ContainerLinkSystem::Find(std::string_view groupId) const
{
    const auto found = std::ranges::find(_groups, groupId, &ContainerLinkGroup::Id);
    return found == _groups.end() ? nullptr : *found;
}

void ContainerLinkSystem::Replace(ContainerLinkGroup& group, ContainerLinkGroup::List successors,
                                  ContainerLinkDissolveReason reason, int triggerContainerId)
{
    group.MarkDissolved(std::move(successors));
    // Unlinking comes before adding, or it would erase the successors' new entries.
    for (const auto& member : group.Members())
        _byContainer.erase(member->Id());
    for (const auto& successor : group.Successors())
        Add(successor);
    // Raised last, so listeners already find the successors through GroupFor.
    GroupDissolved.Raise(group, reason, triggerContainerId);
}
} // namespace Pourwell::Core
