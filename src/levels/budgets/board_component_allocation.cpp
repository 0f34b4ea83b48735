/*
 * Splits a level's grain supply among groups of board components, so that a container is only
 * counted against the supply of its own group. TryBuild finds the group of each art and block, and
 * From sums the supply of arts and pipes per group. AllocateContainerRequirements lists what each
 * container stage asks for and passes it on with the split supply, or with one budget for the
 * whole level when there is no split.
 */
#include "levels/budgets/board_component_allocation.h"

#include "levels/budgets/board_component_validator.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/shape_catalog.h"
#include "simulation/board/board_geometry.h"
#include "simulation/gimmicks/portal_network.h"

namespace Pourwell::Core
{
namespace
{
// Marks an art, block or component without a group; real groups are indices from 0 up.
constexpr int NoGroup = -1;

int GroupAt(const std::vector<int>& groups, int index)
{
    return index >= 0 && index < CountOf(groups) ? groups[index] : NoGroup;
}
} // namespace

// Gives nullopt when a split is pointless, with no arts or at most one group, and when it cannot
// be made, because something has no group or its budget fails. Callers then treat the level as one
// whole.
std::optional<BoardComponentAllocation> BoardComponentAllocation::TryBuild(const LevelData& level,
                                                                           const ShapeCatalog& shapes,
                                                                           const BoardGeometry& geometry)
{
    const PortalComponentGroups groups = PortalNetwork::ComponentGroups(level.Portals, geometry);
    if (level.Arts.empty() || groups.GroupCount <= 1)
        return std::nullopt;

    // Runs in step with level.Arts; From pairs the two by index.
    std::vector<int> artGroups;
    for (const StageArtSpec& art : level.Arts)
        artGroups.push_back(
            GroupAt(groups.GroupOfComponent, BoardComponentValidator::FindArtViolation(art, geometry).Component));

    // Keeps the order of AllBlockSpecs, as GroupOfContainer is later asked by that same index. A
    // block of unknown shape still gets an entry, or the ones after it would shift.
    std::vector<int> blockGroups;
    for (const ContainerSpec& block : level.AllBlockSpecs(shapes))
    {
        const ShapeDef* shape = shapes.Get(block.Shape);
        blockGroups.push_back(
            shape ? GroupAt(groups.GroupOfComponent, geometry.ComponentForShape(block.Position, shape->Cells))
                  : NoGroup);
    }
    // One entry without a group cancels the whole split. Stones are in the list too, so a stone
    // without a group is enough.
    if (std::ranges::count(artGroups, NoGroup) > 0 || std::ranges::count(blockGroups, NoGroup) > 0)
        return std::nullopt;

    auto allocation = From(level, artGroups, std::move(blockGroups), groups.GroupCount);
    // From does not know the components, so their map is added here; without it GroupOfComponent
    // would take each component as its own group.
    if (allocation)
        allocation->_groupOfComponent = groups.GroupOfComponent;
    return allocation;
}

std::optional<BoardComponentAllocation> BoardComponentAllocation::From(const LevelData& level,
                                                                       const std::vector<int>& artGroups,
                                                                       std::vector<int> containerGroups, int groupCount)
{
    BoardComponentAllocation allocation;
    allocation._containerGroups = std::move(containerGroups);
    allocation._supplyByGroup.resize(groupCount);
    try
    {
        // Arts go before pipes, because AddPipe finds its group through the art ids recorded here.
        // An art without an id still adds its supply, but is not recorded as a pipe's target.
        for (int i = 0; i < CountOf(level.Arts); ++i)
        {
            const StageArtSpec& art = level.Arts[i];
            if (!art.Id.empty())
                allocation._groupByArtId.Set(art.Id, artGroups.at(i));
            AddGrains(allocation._supplyByGroup.at(artGroups.at(i)), PrinterFrameRules::Budget(art));
        }
        for (const PipeSpec& pipe : level.Pipes)
            allocation.AddPipe(pipe);
        for (const FloorPipeSpec& floorPipe : level.FloorPipes)
            allocation.AddPipe(floorPipe.ToPipeSpec());
    }
    catch (const InvalidLevelException&)
    {
        return std::nullopt;
    }
    catch (const ArgumentError&)
    {
        return std::nullopt;
    }
    return allocation;
}

void BoardComponentAllocation::AddPipe(const PipeSpec& pipe)
{
    StageDiruBudgetCalculator::AddPipe(_supplyByGroup[_groupByArtId.At(pipe.TargetArtId)], pipe);
}

int BoardComponentAllocation::GroupOfContainer(int containerIndex) const
{
    return GroupAt(_containerGroups, containerIndex);
}

int BoardComponentAllocation::GroupOfComponent(int component) const
{
    // Without a map a component is its own group, and any negative one becomes NoGroup: 2 stays 2,
    // -5 gives -1.
    return _groupOfComponent ? GroupAt(*_groupOfComponent, component) : std::max(component, NoGroup);
}

int BoardComponentAllocation::GroupOfArt(std::string_view artId) const
{
    const int* group = _groupByArtId.Find(artId);
    return group ? *group : NoGroup;
}

// Adds one input per colour stage, each with the block's full capacity. With a cell side of 4
// grains and a shape of 3 cells that is 4 * 4 * 3 = 48, so a block of two colours asks for 48
// twice. A block of unknown shape adds nothing.
void AppendRequirementInputs(std::vector<ContainerRequirementInput>& inputs, const LevelData& level,
                             const ShapeCatalog& shapes, const ContainerSpec& block, int blockIndex, int group)
{
    const ShapeDef* shape = shapes.Get(block.Shape);
    if (!shape)
        return;

    const int side = level.ResolveContainerCellGrains();
    const int capacity = CheckedMultiply(CheckedMultiply(side, side), shape->Cells.size());
    int stage = 0;
    for (const ColorType color : block.StageColors())
        inputs.push_back({{blockIndex, stage++}, color, capacity, group});
}

std::vector<ContainerRequirementInput> BuildContainerRequirementInputs(
    const LevelData& level, const ShapeCatalog& shapes, const std::optional<BoardComponentAllocation>& split)
{
    std::vector<ContainerRequirementInput> inputs;
    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs(shapes);
    for (int i = 0; i < CountOf(blocks); ++i)
    {
        // Stones ask for nothing, yet i still counts them, so the index in each input matches the
        // block's place in AllBlockSpecs. Without a split all inputs share group 0.
        if (!blocks[i].IsStone())
            AppendRequirementInputs(inputs, level, shapes, blocks[i], i, split ? split->GroupOfContainer(i) : 0);
    }
    return inputs;
}

ContainerRequirements AllocateContainerRequirements(const LevelData& level, const ShapeCatalog& shapes)
{
    const auto split = BoardComponentAllocation::TryBuild(level, shapes, BoardGeometry(level.Board));
    const auto inputs = BuildContainerRequirementInputs(level, shapes, split);
    if (split)
        return ContainerRequirementAllocator::Allocate(inputs, split->SupplyByGroup());
    // A level with no arts but a pixel art takes its budget from that picture and the frame; the
    // rest are budgeted from the whole level.
    if (level.Arts.empty() && level.PixelArt)
        return ContainerRequirementAllocator::Allocate(
            inputs, FrameDiruBudgetCalculator::Calculate(*level.PixelArt, level.Frame));
    return ContainerRequirementAllocator::Allocate(inputs, StageDiruBudgetCalculator::Calculate(level));
}
} // namespace Pourwell::Core
