#pragma once

// The gimmicks that stand on the cells of a board.

#include "levels/model/container_spec.h"

namespace Pourwell::Core
{
struct ShapeDef;

POURWELL_ENUM(BarricadeDirection, Up, Down, Left, Right);
POURWELL_ENUM(GeneratorOrientation, Vertical, Horizontal);
POURWELL_ENUM(GeneratorFacing, Up, Down, Left, Right);
POURWELL_ENUM(PortalWall, Left, Right, Bottom);

/// A rectangle behind a door that opens once enough blocks outside it are completed.
struct GarageSpec
{
    static constexpr int MaxSlots = 4;

    std::string Id;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Requirement = 0;
    /// None counts blocks of every colour.
    ColorType Color = ColorType::None;
    /// The lights of a signal garage, each lit by a filled block of its colour.
    std::optional<std::vector<ColorType>> Slots;
    bool IsNull = false;

    static bool IsUniform(const std::vector<ColorType>& slots);

    CellRect Area() const { return {X, Y, Width, Height}; }
    bool Contains(CellPos cell) const { return Area().Contains(cell); }
    std::vector<CellPos> Cells() const { return Area().Cells(); }

    bool HasColor() const { return Color != ColorType::None; }
    bool HasSlots() const { return Slots && !Slots->empty(); }
    bool IsSignal() const { return HasSlots() && !IsUniform(*Slots); }
    ColorType SingleColor() const;
    bool Accepts(ColorType completionColor) const;
    ColorCounts ColorDemand() const;
};

/// A bar of cells that shortens by one with every completed block.
struct BarricadeSpec
{
    std::string Id;
    int X = 0;
    int Y = 0;
    BarricadeDirection Direction = BarricadeDirection::Up;
    /// The cells beyond the base.
    int Length = 0;
    bool IsNull = false;

    CellPos Origin() const { return {X, Y}; }
    CellPos Step() const;
    std::vector<CellPos> Cells() const;
};

/// A source from which queued blocks come out one at a time.
struct GeneratorSpec
{
    static constexpr int MaxSize = 3;

    std::string Id;
    int X = 0;
    int Y = 0;
    GeneratorOrientation Orientation = GeneratorOrientation::Vertical;
    int Size = 0;
    GeneratorFacing Facing = GeneratorFacing::Up;
    /// The blocks' positions are not used: see SpawnOrigin.
    std::vector<ContainerSpec> Queue;
    bool IsNull = false;

    CellPos Origin() const { return {X, Y}; }
    std::vector<CellPos> Cells() const;
    bool FacingMatchesOrientation() const;
    /// The lowest lateral coordinate among the shape's cells on the edge that faces the generator.
    int FrontLateralOffset(const ShapeDef& shape) const;
    /// Where a block of that shape comes out.
    CellPos SpawnOrigin(const ShapeDef& shape) const;
};

/// A board cell that only blocks of its colour may pass.
struct ColorPathCellSpec
{
    int X = 0;
    int Y = 0;
    ColorType Color = ColorType::Green;
    bool IsNull = false;

    CellPos Cell() const { return {X, Y}; }
};

/// A rectangle whose hidden blocks rise once the blocks above are cleared.
struct LiftSpec
{
    std::string Id;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    /// At their board positions.
    std::vector<ContainerSpec> Contents;
    bool IsNull = false;

    CellRect Area() const { return {X, Y, Width, Height}; }
    bool Contains(CellPos cell) const { return Area().Contains(cell); }
    std::vector<CellPos> Cells() const { return Area().Cells(); }
};

/// A rocket whose back moves one step along its route with every completed block.
struct RocketDockSpec
{
    static constexpr int MinRouteCells = 3;

    std::string Id;
    /// The back cell, the path cells, the front cell.
    std::vector<CellPos> Route;
    bool IsNull = false;

    static bool IsAdjacent(CellPos a, CellPos b);

    int PathCellCount() const { return std::max(CountOf(Route) - 2, 0); }
    /// What is wrong with the route, as the end of a sentence.
    std::optional<std::string> RouteShapeError() const;
};

/// One opening of a portal on the board's edge.
struct PortalEndSpec
{
    static constexpr int MinWidth = 1;
    static constexpr int MaxWidth = 3;

    PortalWall Wall = PortalWall::Left;
    CellPos Start;
    int Width = 0;
    bool IsNull = false;

    CellPos Along() const { return Wall == PortalWall::Bottom ? CellPos{1, 0} : CellPos{0, 1}; }
    CellPos Outward() const;
    int AlongStart() const { return Wall == PortalWall::Bottom ? Start.x : Start.y; }
    int Line() const { return Wall == PortalWall::Bottom ? Start.y : Start.x; }
    CellPos OpeningCell(int index) const { return Start + Along() * index; }
    std::vector<CellPos> OpeningCells() const;
};

/// Two linked openings: a block pushed into one comes out of the other.
struct PortalPairSpec
{
    PortalEndSpec A{.IsNull = true};
    PortalEndSpec B{.IsNull = true};
    bool IsNull = false;

    const PortalEndSpec& End(int index) const { return index == 0 ? A : B; }
    const PortalEndSpec& Other(int index) const { return index == 0 ? B : A; }
};
} // namespace Pourwell::Core
