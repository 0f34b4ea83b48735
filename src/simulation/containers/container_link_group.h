#pragma once

#include "simulation/containers/container_model.h"

#include <string>

namespace Pourwell::Core
{
/// Connected containers that are dragged and placed as one.
class ContainerLinkGroup : public std::enable_shared_from_this<ContainerLinkGroup>
{
public:
    using List = std::vector<std::shared_ptr<ContainerLinkGroup>>;

    /// Needs two members or more. Throws InvalidLevelException when their move axes conflict.
    ContainerLinkGroup(std::string id, ContainerList members);

    /// Whether two containers share an edge at their origins, committed or not.
    static bool AreAdjacent(const ContainerModel& a, const ContainerModel& b);

    const std::string& Id() const { return _id; }
    /// By ascending id.
    const ContainerList& Members() const { return _members; }
    bool IsDissolved() const { return _isDissolved; }
    /// The groups that replaced this one.
    const List& Successors() const { return _successors; }
    std::optional<ContainerMoveAxis> MoveAxis() const;
    bool CanDrag() const;

private:
    friend class ContainerLinkSystem;

    void MarkDissolved(List successors);

    std::string _id;
    ContainerList _members;
    List _successors;
    bool _isDissolved = false;
};

POURWELL_ENUM(ContainerLinkMarkerOrientation, Horizontal, Vertical);

/// A joint between two linked containers, midway between the coordinates of two adjacent cells.
struct ContainerLinkMarker
{
    Vec2 Position;
    ContainerLinkMarkerOrientation Orientation = ContainerLinkMarkerOrientation::Horizontal;
    int MemberA = 0;
    int MemberB = 0;

    bool Touches(int containerId) const { return containerId == MemberA || containerId == MemberB; }
};

namespace ContainerLinkMarkerBuilder
{
/// One marker per edge that two committed members share.
std::vector<ContainerLinkMarker> Build(const ContainerLinkGroup& group);
} // namespace ContainerLinkMarkerBuilder
} // namespace Pourwell::Core
