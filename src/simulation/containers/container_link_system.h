#pragma once

#include "simulation/containers/container_link_group.h"

#include <string_view>
#include <unordered_map>

namespace Pourwell::Core
{
POURWELL_ENUM(ContainerLinkDissolveReason, Filled, Split);

/// The link groups of a board. A group never changes: it is dissolved, and replaced by what is still connected.
class ContainerLinkSystem
{
public:
    /// Every group ever added, dissolved ones included.
    const ContainerLinkGroup::List& Groups() const { return _groups; }
    void Add(std::shared_ptr<ContainerLinkGroup> group);

    /// Null for an unknown or dissolved group.
    std::shared_ptr<ContainerLinkGroup> LiveGroup(std::string_view groupId) const;
    /// Null for a container that is not linked.
    std::shared_ptr<ContainerLinkGroup> GroupFor(int containerId) const;

    /// Unlinks every member. False when there is no such live group.
    bool Dissolve(std::string_view groupId, ContainerLinkDissolveReason reason, int triggerContainerId);
    /// Unlinks one container; the others stay linked as far as they still touch. False when it is not linked.
    bool Detach(int containerId, ContainerLinkDissolveReason reason);

    /// Carries the old group, the reason and the id of the container that caused it.
    Event<ContainerLinkGroup&, ContainerLinkDissolveReason, int> GroupDissolved;

private:
    std::shared_ptr<ContainerLinkGroup> Find(std::string_view groupId) const;
    void Replace(ContainerLinkGroup& group, ContainerLinkGroup::List successors, ContainerLinkDissolveReason reason,
                 int triggerContainerId);

    ContainerLinkGroup::List _groups;
    std::unordered_map<int, std::shared_ptr<ContainerLinkGroup>> _byContainer;
};
} // namespace Pourwell::Core
