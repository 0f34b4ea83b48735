#pragma once

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
class BoardGeometry;
class FrameBoundarySet;

POURWELL_ENUM(BoardComponentViolationKind, InactiveContentCell, ArtSpansComponents, ContainerSpansComponents,
              MissingStartingContainer, MissingAccessibleOutlet, SupplyDemandMismatch);

struct BoardComponentViolation
{
    BoardComponentViolationKind Kind = BoardComponentViolationKind::InactiveContentCell;
    std::string Message;
    std::optional<CellPos> Cell;
    std::optional<std::string> ArtId;
    std::optional<int> ContainerIndex;
    /// A component, or for the kinds that concern a group, the group.
    std::optional<int> ComponentId;
};

/// The one component that holds an art or a container; or -1, with the violation if there is one.
struct ComponentLocation
{
    int Component = -1;
    std::optional<BoardComponentViolation> Violation;
};

/// Checks a level against the connected components of its board.
class BoardComponentValidator
{
public:
    /// Those of the arts, the containers, the groups, and of supply against demand, in that order. Without boundaries
    /// only what concerns containers is checked.
    static std::vector<BoardComponentViolation> FindViolations(const LevelData& level, const ShapeCatalog& shapes,
                                                               const BoardGeometry& geometry,
                                                               const FrameBoundarySet* boundaries);
    static ComponentLocation FindArtViolation(const StageArtSpec& art, const BoardGeometry& geometry);
};
} // namespace Pourwell::Core
