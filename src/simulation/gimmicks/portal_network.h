#pragma once

#include "levels/model/level_data.h"
#include "simulation/board/cell_bounds.h"
#include "simulation/gimmicks/board_queries.h"

#include <optional>
#include <vector>

namespace Pourwell::Core
{
class BoardGeometry;

POURWELL_ENUM(PortalPushKind, NotAtEntrance, CanEnter, TooWide, ExitBlocked, PathBlocked);

/// What happens when cells are pushed against a wall.
struct PortalPushResult
{
    PortalPushKind Kind = PortalPushKind::NotAtEntrance;
    /// The index of the pair, and the end entered (0 for A, 1 for B); -1 when there is none.
    int Pair = -1;
    int End = -1;
    /// Moves the pushed cells to their place in the exit.
    CellPos ExitDelta;

    static constexpr PortalPushResult None() { return {}; }

    bool operator==(const PortalPushResult&) const = default;
    int ExitEnd() const { return End < 0 ? -1 : 1 - End; }
    PortalPushResult Offset(CellPos delta) const { return {Kind, Pair, End, ExitDelta + delta}; }
};

/// Board components joined by portals into groups, which are numbered in the order of their smallest component.
struct PortalComponentGroups
{
    std::vector<int> GroupOfComponent;
    int GroupCount = 0;
};

/// The portal pairs of a board. Immutable: it only tells whether pushed cells can pass, and where they come out.
class PortalNetwork
{
public:
    static constexpr int MaxPairs = 2;

    /// Pairs that lack an end are left out.
    explicit PortalNetwork(std::span<const PortalPairSpec> pairs = {});

    static const PortalNetwork& Empty();
    static std::span<const PortalWall> Walls();
    /// The walls that a container bound to the axis may be pushed against.
    static std::span<const PortalWall> WallsFor(ContainerMoveAxis axis);
    static bool AllowsPush(PortalWall wall, ContainerMoveAxis axis);
    static CellPos AlongOf(PortalWall wall);
    static CellPos OutwardOf(PortalWall wall);

    static CellBounds Bounds(std::span<const CellPos> cells) { return CellBounds::Of(cells); }
    /// The move that puts the bounds against the exit, as near entryOffset into the opening as they fit.
    static std::optional<CellPos> TryExitDelta(CellPos min, CellPos max, int entryOffset, const PortalEndSpec& exit);
    /// Whether the cells, moved by offset, could slide straight to the wall's line.
    static bool PathClear(std::span<const CellPos> cells, CellPos offset, PortalWall wall, int line,
                          const CellPredicate& cellFree);
    static PortalComponentGroups ComponentGroups(std::span<const PortalPairSpec> pairs, const BoardGeometry& geometry);

    const std::vector<PortalPairSpec>& Pairs() const { return _pairs; }
    bool HasAny() const { return !_pairs.empty(); }

    /// exitFits judges a translation of the cells and pathCellFree a board cell; a missing test always passes.
    PortalPushResult Evaluate(std::span<const CellPos> cells, PortalWall wall, ContainerMoveAxis axis,
                              const CellPredicate& exitFits = {}, const CellPredicate& pathCellFree = {}) const;

private:
    PortalPushResult EvaluateTransit(std::span<const CellPos> cells, int pair, int end, const CellPredicate& exitFits,
                                     const CellPredicate& pathCellFree) const;

    std::vector<PortalPairSpec> _pairs;
};
} // namespace Pourwell::Core
