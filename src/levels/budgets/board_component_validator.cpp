/*
 * Finds where a level's arts, containers and diru disagree with the connected components of its
 * board. Cells are first resolved to components, which yields violations and a set of the
 * components that hold a container; a second set holds those with a reachable outlet. Both sets
 * are then tested against the groups that portals form, and last the supply of each group is
 * shared out on trial. Faults in the level are collected in one list instead of being thrown, so a
 * single run can report several.
 */
#include "levels/budgets/board_component_validator.h"

#include "levels/budgets/board_component_allocation.h"
#include "levels/budgets/placed_cells.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/shape_catalog.h"
#include "simulation/frames/frame_boundary_map.h"
#include "simulation/gimmicks/portal_network.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
using enum BoardComponentViolationKind;
using Violations = std::vector<BoardComponentViolation>;

/// Finds the component of some cells. The subject starts the message of a violation.
ComponentLocation Locate(const std::vector<CellPos>& cells, const BoardGeometry& geometry, const std::string& subject,
                         BoardComponentViolationKind spanKind)
{
    // Stays -1 when there are no cells, so an empty list gives component -1 without a violation.
    // Callers have to treat that as a third outcome.
    int first = -1;
    for (const CellPos cell : cells)
    {
        const int component = geometry.ComponentAt(cell.x, cell.y);
        if (component < 0)
        {
            const std::string message = Format("{0} occupies structurally inactive cell {1}", subject, cell);
            // Component keeps its default of -1 whenever a violation is returned, here and below.
            return {.Violation = {{.Kind = InactiveContentCell, .Message = message, .Cell = cell}}};
        }
        // The search ends at the first cell that disagrees. Cells in components 2, 2 and 5 give a
        // violation at the third cell with ComponentId 5, and later cells are not looked at.
        if (first >= 0 && component != first)
        {
            const std::string message =
                Format("{0} spans board components {1} and {2} at cell {3}", subject, first, component, cell);
            return {.Violation = {{.Kind = spanKind, .Message = message, .Cell = cell, .ComponentId = component}}};
        }
        first = component;
    }
    return {first};
}

void ValidateArts(const LevelData& level, const FrameBoundarySet& boundaries, Violations& violations)
{
    // Stops at the shorter of the two lists, so an art beyond the number of boundary maps is not
    // checked.
    for (int i = 0; i < std::min(CountOf(level.Arts), CountOf(boundaries.Maps())); ++i)
    {
        if (auto violation = BoardComponentValidator::FindArtViolation(level.Arts[i], boundaries.Geometry()).Violation)
            violations.push_back(std::move(*violation));
    }
}

/// Returns the components that hold a container.
std::set<int> ValidateContainers(const LevelData& level, const ShapeCatalog& shapes, const BoardGeometry& geometry,
                                 Violations& violations)
{
    std::set<int> components;
    for (int i = 0; i < CountOf(level.Containers); ++i)
    {
        const ContainerSpec& container = level.Containers[i];
        const std::string subject = Format("Container {0} ('{1}')", i, container.Shape);
        ComponentLocation location = Locate(BlockCells(container, shapes), geometry, subject, ContainerSpansComponents);
        // A container with a violation is not entered in the set. It does not count as a starting
        // container, so its group may be reported for lacking one as well.
        if (location.Violation)
        {
            location.Violation->ContainerIndex = i;
            violations.push_back(std::move(*location.Violation));
        }
        else if (location.Component >= 0)
        {
            components.insert(location.Component);
        }
    }
    return components;
}

/// The components in which a container can stand against an outlet.
std::set<int> FindAccessibleOutlets(const FrameBoundarySet& boundaries)
{
    const BoardGeometry& geometry = boundaries.Geometry();
    // One suitable cell of one outlet is enough to enter a component.
    std::set<int> components;
    for (const FrameBoundaryMap& map : boundaries.Maps())
    {
        for (const FrameOutlet& outlet : map.BoardSpaceOutlets())
        {
            for (const CellPos cell : FrameOutletCells::All(outlet))
            {
                const int component = geometry.ComponentAt(cell.x, cell.y);
                const auto [x, y] = cell + FloorPipeSpec::Direction(outlet.Facing);
                // The neighbour in the facing direction must belong to the outlet cell's own
                // component and be free of frames. Testing for a negative component first keeps
                // two inactive cells from passing as equal.
                if (component >= 0 && geometry.ComponentAt(x, y) == component && !boundaries.IsFrameCell(x, y))
                    components.insert(component);
            }
        }
    }
    return components;
}

/// The blocks of generators and lifts are part of their group's demand.
void ValidateSupplyDemand(const LevelData& level, const ShapeCatalog& shapes, const BoardGeometry& geometry,
                          Violations& violations)
{
    const auto split = BoardComponentAllocation::TryBuild(level, shapes, geometry);
    // With no containers at all, each group has already been reported for lacking one, so a
    // mismatch would add nothing.
    if (!split || level.Containers.empty())
        return;

    std::vector<ContainerRequirementInput> inputs;
    try
    {
        inputs = BuildContainerRequirementInputs(level, shapes, split);
    }
    catch (const InvalidLevelException&)
    {
        return; // A badly formed gimmick is another pass's fault to report.
    }

    for (int group = 0; group < split->GroupCount(); ++group)
    {
        try
        {
            // Called only for its exception; the requirements themselves are dropped. Each group
            // has its own try block, so a mismatch in group 0 does not hide one in group 1.
            ContainerRequirementAllocator::AllocateGroup(inputs, group, split->SupplyByGroup()[group]);
        }
        catch (const InvalidLevelException& fault)
        {
            const std::string message =
                Format("Board component {0} cannot match its diru supply to its container demand: {1}", group, fault);
            violations.push_back({.Kind = SupplyDemandMismatch, .Message = message, .ComponentId = group});
        }
    }
}
} // namespace

Violations BoardComponentValidator::FindViolations(const LevelData& level, const ShapeCatalog& shapes,
                                                   const BoardGeometry& geometry, const FrameBoundarySet* boundaries)
{
    // Outlet components are numbered by the geometry of the boundaries and groups by the one
    // passed in. Mixing two geometries would compare unrelated numbers.
    if (boundaries && boundaries->Geometry() != geometry)
        throw ArgumentError("Board geometry and frame boundaries must share the same geometry instance");

    Violations violations;
    if (boundaries)
        ValidateArts(level, *boundaries, violations);
    const std::set<int> withContainer = ValidateContainers(level, shapes, geometry, violations);
    // The empty set does not stand for a board without outlets: the outlet check below is skipped
    // when there are no boundaries.
    const std::set<int> withOutlet = boundaries ? FindAccessibleOutlets(*boundaries) : std::set<int>{};

    const PortalComponentGroups groups = PortalNetwork::ComponentGroups(level.Portals, geometry);
    for (int group = 0; group < groups.GroupCount; ++group)
    {
        // The sets hold components, while the loop goes by group. If group 0 joins components 0
        // and 2, a container in component 2 alone satisfies it.
        const auto isInGroup = [&](int component) { return groups.GroupOfComponent[component] == group; };
        const auto report = [&](BoardComponentViolationKind kind, std::string_view format) {
            violations.push_back({.Kind = kind, .Message = Format(format, group), .ComponentId = group});
        };

        if (std::ranges::none_of(withContainer, isInGroup))
            report(MissingStartingContainer, "Board component {0} has no starting container");
        if (boundaries && std::ranges::none_of(withOutlet, isInGroup))
            report(MissingAccessibleOutlet, "Board component {0} has no accessible frame outlet");
    }

    if (boundaries)
        ValidateSupplyDemand(level, shapes, geometry, violations);
    return violations;
}

ComponentLocation BoardComponentValidator::FindArtViolation(const StageArtSpec& art, const BoardGeometry& geometry)
{
    // Needs no frame boundaries, so it can be called for a single art. Without a violation the
    // result carries the component in which the art lies.
    ComponentLocation location = Locate(ArtCells(art), geometry, Format("Art '{0}'", art.Id), ArtSpansComponents);
    if (location.Violation)
        location.Violation->ArtId = art.Id;
    return location;
}
} // namespace Pourwell::Core
