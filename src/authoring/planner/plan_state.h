#pragma once

#include "levels/model/cell_pos.h"
#include "levels/model/color_type.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Pourwell::Authoring
{
using Core::CellPos;
using Core::ColorType;

/// How the diru in the pipes is cut into runs of one colour. All copies of a state share it.
struct PlanPipeSegments
{
    /// The segments of pipe p, in flow order, run from entry p up to entry p + 1.
    std::vector<int> PipeSegmentStart{0};
    std::vector<ColorType> PipeSegmentColor;
};

/// One configuration of a planned board. The searches copy, hash and compare it whole.
struct PlanState
{
    // Bits of Flags.
    static constexpr std::uint8_t OnBoard = 1;
    /// Only a container that was moved or touched draws diru.
    static constexpr std::uint8_t Touched = 2;
    static constexpr std::uint8_t Filled = 4;
    /// Inside a closed garage.
    static constexpr std::uint8_t Sealed = 8;
    /// Stone: it takes no diru, and counts as done.
    static constexpr std::uint8_t Inert = 16;

    // Bits of CellFlags.
    static constexpr std::uint8_t GarageClosed = 1;
    static constexpr std::uint8_t GeneratorCell = 2;
    static constexpr std::uint8_t BarricadeCell = 4;
    static constexpr std::uint8_t RocketDockCell = 8;
    static constexpr std::uint8_t FloorPipeCell = 16;
    static constexpr std::uint8_t CellBlocked = 31;

    /// The bit of ArtFlags and PipeFlags: inside a closed garage.
    static constexpr std::uint8_t SourceSealed = 1;

    static constexpr int NoGroup = -1;
    /// The origin of a filled container.
    static constexpr CellPos Gone{MinInt, MinInt};

    // Per container.
    std::vector<CellPos> Origins;
    std::vector<std::uint8_t> Flags;
    std::vector<int> Stage;
    /// In the current stage.
    std::vector<int> Collected;
    /// The smallest index in the container's link group.
    std::vector<int> GroupOf;

    /// The gimmick rules' own, laid out by PlanStateLayout.
    std::vector<int> Counters;
    /// Free grains per region and colour. Only root regions hold any.
    std::vector<int> Inventory;
    std::vector<int> RegionParent;
    /// Per pipe segment.
    std::vector<int> PipeRemaining;
    std::vector<std::uint8_t> ArtFlags;
    std::vector<std::uint8_t> PipeFlags;
    std::vector<std::uint8_t> CellFlags;
    std::shared_ptr<const PlanPipeSegments> Segments = std::make_shared<const PlanPipeSegments>();

    /// The place of a region's colour in Inventory.
    static int InventoryIndex(int region, ColorType color)
    {
        return region * Core::ColorTypeCount + static_cast<int>(color);
    }

    int ContainerCount() const { return CountOf(Origins); }
    /// Whether any bit of the flag is set.
    bool Has(int container, std::uint8_t flag) const { return (Flags[container] & flag) != 0; }
    void Set(int container, std::uint8_t flag, bool on);
    bool CellHas(int cell, std::uint8_t flag) const { return (CellFlags[cell] & flag) != 0; }
    bool AnyCellHas(std::span<const int> cells, std::uint8_t flag) const;
    void SetCell(int cell, std::uint8_t flag, bool on);
    void SetCells(std::span<const int> cells, std::uint8_t flag, bool on);
    bool IsArtSealed(int art) const { return (ArtFlags[art] & SourceSealed) != 0; }

    int Root(int region) const;
    /// The smaller root takes the other's grains.
    void Union(int a, int b);
    void UnionAll(std::span<const int> regions);
    int Available(int region, ColorType color) const { return Inventory[InventoryIndex(Root(region), color)]; }
    /// Returns the grains taken.
    int Take(int region, ColorType color, int max);
    /// The grains of every colour at the region's root.
    std::span<int> GrainsAt(int region);

    int FirstSegment(int pipe) const { return Segments->PipeSegmentStart[pipe]; }
    int EndSegment(int pipe) const { return Segments->PipeSegmentStart[pipe + 1]; }

    bool operator==(const PlanState& other) const;
    int GetHashCode() const;
};
} // namespace Pourwell::Authoring
