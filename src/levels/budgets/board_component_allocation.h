#pragma once

#include "levels/budgets/container_requirement_allocator.h"
#include "levels/model/level_data.h"

namespace Pourwell::Core
{
class BoardGeometry;

/// The split of a board whose components form two or more groups (portals join components into a group). Diru only
/// reaches the containers of its own group.
class BoardComponentAllocation
{
public:
    /// Nothing when the board is one group, or when an art or a block does not lie in one component.
    static std::optional<BoardComponentAllocation> TryBuild(const LevelData& level, const ShapeCatalog& shapes,
                                                            const BoardGeometry& geometry);
    /// From the groups of the arts and of all blocks. Nothing when the supply cannot be counted.
    static std::optional<BoardComponentAllocation> From(const LevelData& level, const std::vector<int>& artGroups,
                                                        std::vector<int> containerGroups, int groupCount);

    int GroupCount() const { return CountOf(_supplyByGroup); }
    const std::vector<ColorCounts>& SupplyByGroup() const { return _supplyByGroup; }

    // Each gives -1 for what it does not know. Containers are indexed like LevelData::AllBlockSpecs.
    int GroupOfContainer(int containerIndex) const;
    int GroupOfComponent(int component) const;
    int GroupOfArt(std::string_view artId) const;

private:
    BoardComponentAllocation() = default;

    void AddPipe(const PipeSpec& pipe);

    std::vector<int> _containerGroups;
    OrderedMap<std::string, int> _groupByArtId;
    std::vector<ColorCounts> _supplyByGroup;
    std::optional<std::vector<int>> _groupOfComponent;
};

/// Appends one input for each fill stage of a block, unless the catalog lacks its shape.
void AppendRequirementInputs(std::vector<ContainerRequirementInput>& inputs, const LevelData& level,
                             const ShapeCatalog& shapes, const ContainerSpec& block, int blockIndex, int group);
/// The stages of all blocks but stones.
std::vector<ContainerRequirementInput> BuildContainerRequirementInputs(
    const LevelData& level, const ShapeCatalog& shapes, const std::optional<BoardComponentAllocation>& split);
/// The grains that each stage of each block must collect. Throws InvalidLevelException.
ContainerRequirements AllocateContainerRequirements(const LevelData& level, const ShapeCatalog& shapes);
} // namespace Pourwell::Core
