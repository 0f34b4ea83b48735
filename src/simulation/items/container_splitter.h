#pragma once

#include "simulation/board/board_grid.h"
#include "simulation/items/item_use_result.h"
#include "simulation/items/pellet_system.h"

namespace Pourwell::Core
{
/// Breaks a container into one piece per cell. The pieces share its requirements, its grains and the pellets flying
/// to it, and one of them, chosen at random, takes over what it would have sent out.
class ContainerSplitter
{
public:
    ContainerSplitter(ContainerRegistry& containers, BoardGrid& board, PelletSystem& pellets,
                      const ShapeCatalog& shapes, int seed);

    std::optional<ItemBlockReason> GetBlockReason(int containerId) const;
    /// Puts the pieces in the source's place, on the board and in the registry. None, and no change, on failure.
    ContainerList TryReplaceWithPieces(ContainerModel& source);

private:
    /// Filled with their share of the grains, but not yet on the board.
    ContainerList MakePieces(const ContainerModel& source);
    bool CanTakeOverPellets(const ContainerModel& source, const ContainerList& pieces) const;

    ContainerRegistry& _containers;
    BoardGrid& _board;
    PelletSystem& _pellets;
    std::optional<ShapeDef> _pieceShape;
    SeededRandom _rng;
};
} // namespace Pourwell::Core
