/*
 * Turns grain counts per colour into a quota for each container stage. Inputs are narrowed to one
 * group where groups are given, gathered by colour, and each colour is then dealt out separately
 * in passes. A supply that does not fit is refused by exception; the grouped form catches it only
 * to name the group and refuses again.
 */
#include "levels/budgets/container_requirement_allocator.h"

#include "base/numbers.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
namespace
{
using Inputs = std::vector<ContainerRequirementInput>;

void CheckColorFits(ColorType color, const Inputs& inputs, int grains)
{
    // Wider than int, so that the sum of many large capacities does not overflow.
    std::int64_t capacity = 0;
    for (const ContainerRequirementInput& input : inputs)
        capacity += input.Capacity;
    if (capacity < grains)
        RefuseLevel("Color {0} has {1} grains but total container capacity is {2}", color, grains, capacity);
    // Once this holds and each capacity is at least 1, the first pass gives each stage at least
    // one grain.
    if (grains < CountOf(inputs))
        RefuseLevel("Color {0} has {1} grains for {2} requirements; one would receive zero", color, grains,
                    inputs.size());
}

/// Each pass spreads the grains evenly; what overflows a full stage is spread again over those that have room.
void AllocateColor(ColorType color, Inputs open, int grains, ContainerRequirements& result)
{
    CheckColorFits(color, open, grains);
    // The odd grains of a pass go to the lowest keys, so with distinct keys the result does not
    // depend on the order of the inputs.
    std::ranges::stable_sort(open, {}, &ContainerRequirementInput::Key);
    for (const ContainerRequirementInput& input : open)
        result[input.Key] = 0;

    while (grains > 0 && !open.empty())
    {
        const int count = CountOf(open);
        Inputs stillOpen;
        int overflow = 0;
        for (int i = 0; i < count; ++i)
        {
            int& assigned = result[open[i].Key];
            // Ten grains for capacities 2, 5 and 5 are offered as 4, 3 and 3. The first stage
            // keeps 2 and overflows by 2, which the next pass splits between the others, ending at
            // 2, 4 and 4.
            const int offered = assigned + grains / count + (i < grains % count ? 1 : 0);
            assigned = std::min(offered, open[i].Capacity);
            overflow += offered - assigned;
            // A stage offered exactly its capacity is full and drops out too. Overflow means that
            // at least one stage dropped out, so the list shrinks and the loop ends.
            if (offered < open[i].Capacity)
                stillOpen.push_back(open[i]);
        }
        grains = overflow;
        open = std::move(stillOpen);
    }
}
} // namespace

std::string ContainerRequirementKey::ToString() const
{
    return Format("container {0} stage {1}", ContainerId, StageIndex);
}

ContainerRequirements ContainerRequirementAllocator::Allocate(const Inputs& containers,
                                                              const ColorCounts& grainsByColor)
{
    OrderedMap<ColorType, Inputs> inputsByColor;
    for (const ContainerRequirementInput& input : containers)
        inputsByColor[input.Color].push_back(input);

    for (const auto& [color, grains] : grainsByColor)
    {
        // The loop below goes by the colours of the inputs, so without this test grains of any
        // other colour would vanish unnoticed.
        if (grains > 0 && !inputsByColor.Contains(color))
            RefuseLevel("Color {0} has {1} grains but no container of that color", color, grains);
    }

    ContainerRequirements result;
    for (const auto& [color, inputs] : inputsByColor)
        AllocateColor(color, inputs, grainsByColor.GetOr(color), result);
    return result;
}

ContainerRequirements ContainerRequirementAllocator::Allocate(const Inputs& containers,
                                                              const std::vector<ColorCounts>& grainsByGroup)
{
    ContainerRequirements result;
    for (int group = 0; group < CountOf(grainsByGroup); ++group)
    {
        try
        {
            result.merge(AllocateGroup(containers, group, grainsByGroup[group]));
        }
        catch (const InvalidLevelException& fault)
        {
            RefuseLevel("Board component {0}: {1}", group, fault);
        }
    }
    return result;
}

ContainerRequirements ContainerRequirementAllocator::AllocateGroup(Inputs containers, int group,
                                                                   const ColorCounts& grainsByColor)
{
    // Works on its own copy, since the parameter is taken by value; the caller's list stays whole
    // for the next group.
    std::erase_if(containers, [group](const ContainerRequirementInput& input) { return input.Group != group; });
    return Allocate(containers, grainsByColor);
}
} // namespace Pourwell::Core
