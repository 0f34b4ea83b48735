/*
 * Keeps the board configuration that the planner copies and compares. Regions form a union-find
 * forest in RegionParent, and the grains of merged regions lie at their root, so access to the
 * stock goes through Root. Equality and hash are built from the same arrays, which lets states
 * serve as keys.
 */
#include "authoring/planner/plan_state.h"

#include <tuple>

namespace Pourwell::Authoring
{
namespace
{
constexpr std::uint32_t HashSeed = 17;
constexpr std::uint32_t HashFactor = 31;
constexpr std::uint32_t HashPrimeX = 73856093;
constexpr std::uint32_t HashPrimeY = 83492791;

void SetBits(std::uint8_t& bits, std::uint8_t flag, bool on)
{
    bits = static_cast<std::uint8_t>(on ? bits | flag : bits & ~flag);
}

/// Everything but the origins that tells two states apart.
auto NumberArrays(const PlanState& state)
{
    // A new array that sets states apart must be added here, which covers both comparison and
    // hash. Segments is left out because copies share it.
    return std::tie(state.Flags, state.Stage, state.Collected, state.GroupOf, state.Counters, state.Inventory,
                    state.RegionParent, state.PipeRemaining, state.ArtFlags, state.PipeFlags, state.CellFlags);
}
} // namespace

void PlanState::Set(int container, std::uint8_t flag, bool on)
{
    SetBits(Flags[container], flag, on);
}

bool PlanState::AnyCellHas(std::span<const int> cells, std::uint8_t flag) const
{
    return std::ranges::any_of(cells, [&](int cell) { return CellHas(cell, flag); });
}

void PlanState::SetCell(int cell, std::uint8_t flag, bool on)
{
    SetBits(CellFlags[cell], flag, on);
}

void PlanState::SetCells(std::span<const int> cells, std::uint8_t flag, bool on)
{
    for (const int cell : cells)
        SetCell(cell, flag, on);
}

int PlanState::Root(int region) const
{
    // A root is its own parent. Union hangs the larger root under the smaller, so indices fall
    // along the way and the loop ends.
    while (RegionParent[region] != region)
        region = RegionParent[region];
    return region;
}

void PlanState::Union(int a, int b)
{
    const int kept = std::min(Root(a), Root(b));
    const int merged = std::max(Root(a), Root(b));
    if (kept == merged)
        return;
    // Both spans are fetched before the parent changes; afterwards GrainsAt would return the same
    // block for both.
    const std::span<int> from = GrainsAt(merged);
    const std::span<int> into = GrainsAt(kept);
    for (int color = 0; color < Core::ColorTypeCount; ++color)
        into[color] += std::exchange(from[color], 0);
    RegionParent[merged] = kept;
}

void PlanState::UnionAll(std::span<const int> regions)
{
    // An empty list never reaches front().
    for (const int region : regions)
        Union(regions.front(), region);
}

int PlanState::Take(int region, ColorType color, int max)
{
    int& available = Inventory[InventoryIndex(Root(region), color)];
    // The maximum must not be negative, or grains would be added. Asking for 5 where 3 are left
    // takes 3.
    const int taken = std::min(max, available);
    available -= taken;
    return taken;
}

std::span<int> PlanState::GrainsAt(int region)
{
    return std::span(Inventory).subspan(Root(region) * Core::ColorTypeCount, Core::ColorTypeCount);
}

bool PlanState::operator==(const PlanState& other) const
{
    return Origins == other.Origins && NumberArrays(*this) == NumberArrays(other);
}

int PlanState::GetHashCode() const
{
    // Unsigned, because the products are meant to wrap, and signed overflow is undefined.
    std::uint32_t hash = HashSeed;
    for (const CellPos origin : Origins)
    {
        // Different factors for x and y keep swapped coordinates such as (1, 2) and (2, 1) from
        // cancelling into the same value.
        hash = hash * HashFactor + ((static_cast<std::uint32_t>(origin.x) * HashPrimeX) ^
                                    (static_cast<std::uint32_t>(origin.y) * HashPrimeY));
    }
    const auto mix = [&hash](const auto& numbers) {
        for (const auto number : numbers)
            hash = hash * HashFactor + static_cast<std::uint32_t>(number);
    };
    std::apply([&mix](const auto&... arrays) { (mix(arrays), ...); }, NumberArrays(*this));
    return static_cast<int>(hash);
}
} // namespace Pourwell::Authoring
