#pragma once

#include "simulation/board/board_grid.h"
#include "simulation/containers/container_link_system.h"
#include "simulation/gimmicks/generator_system.h"
#include "simulation/gimmicks/lift_system.h"
#include "simulation/items/supply_rules.h"

namespace Pourwell::Core
{
/// Turns the blocks of a level into containers. Ids follow the order of the calls: the board's own, then the
/// generators' queues, then the lifts' contents.
class BoardSetup
{
public:
    BoardSetup(const LevelData& level, const ShapeCatalog& shapes, BoardGrid& board, ContainerRegistry& containers);

    /// Puts the starting containers on the board, and gives their link groups.
    ContainerLinkSystem PlaceContainers() const;
    std::vector<std::shared_ptr<GeneratorModel>> MakeGenerators() const;
    std::vector<std::shared_ptr<LiftModel>> MakeLifts() const;

private:
    const ShapeDef& ShapeOf(const ContainerSpec& spec) const;
    std::shared_ptr<ContainerModel> Make(const ContainerSpec& spec) const;
    /// One that waits off the board until it comes out at that origin.
    std::shared_ptr<ContainerModel> AddSealed(const ContainerSpec& spec, CellPos origin) const;

    const LevelData& _level;
    const ShapeCatalog& _shapes;
    BoardGrid& _board;
    ContainerRegistry& _containers;
};

/// Shares all the diru that the board holds among the containers' stages. If it cannot be shared, that is logged and
/// each stage keeps its capacity as its requirement.
void ConfigureRequirements(const ContainerRegistry& containers, const IFrameSet& frames, const PipeSystem& pipes,
                           const SupplyRules& supply);
} // namespace Pourwell::Core
