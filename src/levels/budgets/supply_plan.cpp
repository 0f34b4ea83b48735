/*
 * Reduces a level to a SupplyPlan: the sources first, then the walls, the container demands and
 * the garages. Container ids are indices in AllBlockSpecs, while garage and art indices are
 * positions in the level's own lists, so the order of those lists must not change in between. Some
 * blocks get no entry in plan.Containers, so an id is not a position there. A pipe that
 * PipeArtBuilder refuses ends the whole build with its exception.
 */
#include "levels/budgets/supply_plan.h"

#include "levels/budgets/board_component_allocation.h"
#include "levels/budgets/garage_assignment.h"
#include "levels/budgets/pipe_art_builder.h"
#include "levels/budgets/placed_cells.h"
#include "levels/model/game_config.h"

namespace Pourwell::Core
{
namespace
{
// Each garage is listed once, in ascending order, however many of the cells it overlaps.
std::vector<int> GaragesOver(const LevelData& level, const std::vector<CellPos>& cells)
{
    std::vector<int> indices;
    for (int i = 0; i < CountOf(level.Garages); ++i)
    {
        if (GarageAssignment::OverlapsAny(level.Garages[i], {}, cells))
            indices.push_back(i);
    }
    return indices;
}

ArtSupply BuildArtSupply(const LevelData& level, const StageArtSpec& art)
{
    ArtSupply supply{art.Id, PrinterFrameRules::PageBudget(art, 0), art.Glass.value_or(0),
                     GaragesOver(level, ArtCells(art))};
    // Page 0 is already in Grains, so a frame of three pages puts two here and a plain frame puts
    // none.
    for (int page = 1; page < PrinterFrameRules::PageCount(art); ++page)
        supply.NextPages.push_back(PrinterFrameRules::PageBudget(art, page));
    return supply;
}

PipeSupply BuildPipeSupply(const LevelData& level, const PipeSpec& pipe, const std::vector<CellPos>& bodyCells)
{
    PipeSupply supply{.Id = pipe.Id, .GarageIndices = GaragesOver(level, bodyCells)};
    // The subtraction needs FindArtById to point into level.Arts. An unknown id leaves the index
    // at -1.
    if (const StageArtSpec* target = level.FindArtById(pipe.TargetArtId))
        supply.TargetArtIndex = static_cast<int>(target - level.Arts.data());

    const PixelArtData art = PipeArtBuilder::Build(pipe);
    for (int row = 0; row < art.Height; ++row)
    {
        // Each row of a pipe picture has one colour throughout, so column 0 stands for the whole
        // row.
        const ColorType color = art.GetPixel(0, row);
        // Rows of the same colour join one segment, even across cells. Colours A, A, B over three
        // cells give two segments, the first with the grains of two cells.
        if (supply.Segments.empty() || supply.Segments.back().Color != color)
            supply.Segments.push_back({color});
        supply.Segments.back().Grains += art.Width * GameConfig::GrainsPerArtPixel;
    }
    return supply;
}

void AddSupplies(SupplyPlan& plan, const LevelData& level)
{
    for (const StageArtSpec& art : level.Arts)
        plan.Arts.push_back(BuildArtSupply(level, art));
    for (const PipeSpec& pipe : level.Pipes)
        plan.Pipes.push_back(BuildPipeSupply(level, pipe, PipeBodyCells(level, pipe)));
    for (const FloorPipeSpec& floorPipe : level.FloorPipes)
    {
        // Floor pipes follow the frame pipes in the same list and are passed no body cells. A null
        // one is skipped here, whereas PipeArtBuilder refuses a null entry of level.Pipes.
        if (!floorPipe.IsNull)
            plan.Pipes.push_back(BuildPipeSupply(level, floorPipe.ToPipeSpec(), {}));
    }
}

ContainerDemand BuildDemand(const ContainerSpec& block, int id,
                            const std::optional<ContainerRequirements>& requirements)
{
    const ContainerGimmickOptions options = block.GimmickOptions();
    ContainerDemand demand{.Id = id,
                           .IceCount = options.IceCount,
                           .HiddenCount = options.HiddenCount,
                           .LockCount = options.LockCount,
                           .LockGrade = options.LockGrade,
                           .KeyGrade = options.KeyGrade,
                           .HasHammer = options.HasHammerHole};
    for (const ColorType color : options.StageColors(block.Color))
    {
        const ContainerRequirementKey key{id, CountOf(demand.Stages)};
        // Stops at the first stage without an allocated requirement, so the stages kept are an
        // unbroken run from stage 0 and their indices still match the keys. Without any allocation
        // all stages stay, each requiring 0.
        if (requirements && !requirements->contains(key))
            break;
        demand.Stages.push_back({color, requirements ? requirements->at(key) : 0});
    }
    return demand;
}

void AddGarages(SupplyPlan& plan, const LevelData& level, const std::vector<ContainerSpec>& blocks,
                const ShapeCatalog* shapes)
{
    // One owner per block id, -1 for a block in no garage. Without a catalog the shapes are
    // unknown, so only the queued blocks below can get an owner.
    std::vector<int> owners =
        shapes ? GarageAssignment::Resolve(level.Garages, blocks, *shapes) : std::vector<int>(blocks.size(), -1);
    const std::vector<int> queuedOwners = level.QueuedBlockGarageIndices();
    for (int i = 0; i < CountOf(queuedOwners); ++i)
    {
        // Queued blocks come after the level's containers in the id order. With 5 containers,
        // queued block 2 has id 7. A queue's garage replaces whatever Resolve found for that id.
        if (queuedOwners[i] >= 0)
            owners[level.Containers.size() + i] = queuedOwners[i];
    }

    for (const GarageSpec& garage : level.Garages)
        plan.Garages.push_back(
            {garage.Id, garage.Requirement, {}, garage.Color, garage.Slots.value_or(std::vector<ColorType>{})});
    for (int id = 0; id < CountOf(owners); ++id)
    {
        // Ids come from the owner list alone, so one listed here need not have an entry in
        // plan.Containers.
        if (owners[id] >= 0)
            plan.Garages[owners[id]].ContainerIds.push_back(id);
    }
}
} // namespace

SupplyPlan BuildSupplyPlan(const LevelData& level, const ShapeCatalog* shapes)
{
    SupplyPlan plan;
    std::optional<ContainerRequirements> requirements;
    // A catalog without any art has the same effect as no catalog: no pipes are added and the
    // requirements stay unset.
    if (shapes && !level.Arts.empty())
    {
        AddSupplies(plan, level);
        requirements = AllocateContainerRequirements(level, *shapes);
    }
    for (const StageArtSpec& art : level.Arts)
    {
        for (const WallSpec& wall : art.Walls)
            plan.Walls.push_back({wall.Id, wall.Hammers, GaragesOver(level, WallCells(art, wall))});
    }

    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs(shapes);
    for (int id = 0; id < CountOf(blocks); ++id)
    {
        // Skipping a stone still uses up its id, which keeps the later ids in step with
        // AllBlockSpecs.
        if (blocks[id].IsStone())
            continue;
        if (ContainerDemand demand = BuildDemand(blocks[id], id, requirements); !demand.Stages.empty())
            plan.Containers.push_back(std::move(demand));
    }
    AddGarages(plan, level, blocks, shapes);
    return plan;
}
} // namespace Pourwell::Core
