/*
 * Binds containers into a group that moves as one, and finds the joints between them. The
 * constructor sorts the members by id; later questions about axis and dragging go to the members
 * on each call, not to stored copies. Dissolving only marks the group and stores its successors;
 * the members stay listed, which ContainerLinkSystem needs to unlink them.
 */
#include "simulation/containers/container_link_group.h"

#include "base/format.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
namespace
{
void AppendMarkers(std::vector<ContainerLinkMarker>& markers, const ContainerModel& a, const ContainerModel& b)
{
    using enum ContainerLinkMarkerOrientation;
    for (const CellPos cellA : a.AbsoluteCells())
    {
        for (const CellPos cellB : b.AbsoluteCells())
        {
            // Cells (2, 1) and (3, 1) differ in x, so their joint is Vertical, at (2.5, 1).
            if (RocketDockSpec::IsAdjacent(cellA, cellB))
                markers.push_back(
                    {(cellA + cellB).ToVec2() * 0.5f, cellA.x != cellB.x ? Vertical : Horizontal, a.Id(), b.Id()});
        }
    }
}
} // namespace

ContainerLinkGroup::ContainerLinkGroup(std::string id, ContainerList members)
    : _id(std::move(id)), _members(std::move(members))
{
    if (_id.empty())
        throw ArgumentError("Group id is required");
    if (_members.size() < 2)
        throw ArgumentError("A connected pit group needs at least two containers");

    std::ranges::sort(_members, {}, &ContainerModel::Id);
    for (const auto& member : _members)
    {
        // A member without an axis fits any group; the others must match the first axis found in
        // id order.
        if (member->MoveAxis() && member->MoveAxis() != MoveAxis())
            throw InvalidLevelException(Format("ConnectedPit group {0} has conflicting move axes", _id));
    }
}

bool ContainerLinkGroup::AreAdjacent(const ContainerModel& a, const ContainerModel& b)
{
    // Adds the origins itself, because AbsoluteCells() is empty for a container that is not
    // committed.
    return std::ranges::any_of(a.Shape().Cells, [&](CellPos cellA) {
        return std::ranges::any_of(b.Shape().Cells, [&](CellPos cellB) {
            return RocketDockSpec::IsAdjacent(a.Origin() + cellA, b.Origin() + cellB);
        });
    });
}

std::optional<ContainerMoveAxis> ContainerLinkGroup::MoveAxis() const
{
    for (const auto& member : _members)
    {
        // Not cached, as a member's axis lapses when its countdown ends.
        if (const auto axis = member->MoveAxis())
            return axis;
    }
    return std::nullopt;
}

bool ContainerLinkGroup::CanDrag() const
{
    // One member that is frozen, sealed or roped holds the whole group.
    return !_isDissolved && std::ranges::all_of(_members, &ContainerModel::CanDrag);
}

void ContainerLinkGroup::MarkDissolved(List successors)
{
    _isDissolved = true;
    _successors = std::move(successors);
}

std::vector<ContainerLinkMarker> ContainerLinkMarkerBuilder::Build(const ContainerLinkGroup& group)
{
    std::vector<ContainerLinkMarker> markers;
    const ContainerList& members = group.Members();
    for (size_t first = 0; first < members.size(); ++first)
    {
        // Starting after the first visits each pair once, so no joint is listed twice.
        for (size_t second = first + 1; second < members.size(); ++second)
            AppendMarkers(markers, *members[first], *members[second]);
    }
    return markers;
}
} // namespace Pourwell::Core
