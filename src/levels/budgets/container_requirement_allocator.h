#pragma once

#include "levels/model/color_type.h"

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace Pourwell::Core
{
/// One fill stage of one container.
struct ContainerRequirementKey
{
    int ContainerId = 0;
    int StageIndex = 0;

    auto operator<=>(const ContainerRequirementKey&) const = default;
    std::string ToString() const;
};

struct ContainerRequirementInput
{
    ContainerRequirementKey Key;
    ColorType Color = ColorType::None;
    /// The most grains that the stage can hold.
    int Capacity = 0;
    /// The component group that the container stands in; 0 when the board is not split.
    int Group = 0;
};

/// The grains that each stage must collect.
using ContainerRequirements = std::map<ContainerRequirementKey, int>;

/// Shares the diru of each colour among the stages of that colour, as evenly as their capacities allow.
/// Throws InvalidLevelException when it cannot be shared out.
class ContainerRequirementAllocator
{
public:
    static ContainerRequirements Allocate(const std::vector<ContainerRequirementInput>& containers,
                                          const ColorCounts& grainsByColor);
    /// Each group on its own. An input of no group gets no requirement.
    static ContainerRequirements Allocate(const std::vector<ContainerRequirementInput>& containers,
                                          const std::vector<ColorCounts>& grainsByGroup);
    static ContainerRequirements AllocateGroup(std::vector<ContainerRequirementInput> containers, int group,
                                               const ColorCounts& grainsByColor);
};
} // namespace Pourwell::Core
