/*
 * Builds the containers of the board, the generators and the lifts from the level, then shares the
 * diru among their stages. The three placing methods make each container through Make and register
 * it, either on the board or sealed. ConfigureRequirements reads that registry, so it must run
 * after all of them, or the containers added later get no share. Supply and stages are matched by
 * the group numbers of the same SupplyRules.
 */
#include "simulation/session/board_setup.h"

#include "base/log.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
namespace
{
// Adds to what the total already holds, because several frames and pipes can fall into one group.
void AddGrainsOf(ColorCounts& total, const DiruGrid& grid)
{
    for (const ColorType color : grid.PresentColors())
        total[color] += grid.CountOf(color);
}

// Gives one entry for each group, even for a group without grains; an ungrouped board has just
// entry 0. The group numbers index the list unchecked, so they must lie below GroupCount.
std::vector<ColorCounts> CountSupply(const IFrameSet& frames, const PipeSystem& pipes, const SupplyRules& supply)
{
    std::vector<ColorCounts> byGroup(static_cast<size_t>(supply.GroupCount()));
    for (const FrameEntry& entry : frames.Entries())
        AddGrainsOf(byGroup[supply.GroupOfArt(entry.ArtId)], entry.Frame->Grid());
    // Grains still to be printed count as supply too, in the group of the printer's art.
    for (const std::shared_ptr<PrinterFrame>& printer : supply.Printers())
    {
        for (const ColorType color : EnumValues<ColorType>())
        {
            if (const int grains = printer->UnprintedCountOf(color); grains > 0)
                byGroup[supply.GroupOfArt(printer->ArtId())][color] += grains;
        }
    }
    for (const std::shared_ptr<PipeModel>& pipe : pipes.Pipes())
        AddGrainsOf(byGroup[supply.GroupOfArt(pipe->Spec().TargetArtId)], pipe->Grid());
    return byGroup;
}

// A container with two stages gives two inputs, keyed by its id with stage 0 and stage 1, both
// with the same capacity. Stone gives none, so it takes no share of the diru.
std::vector<ContainerRequirementInput> ListStages(const ContainerRegistry& containers, const SupplyRules& supply)
{
    std::vector<ContainerRequirementInput> inputs;
    for (const std::shared_ptr<ContainerModel>& container : containers.All())
    {
        for (int stage = 0; !container->IsStone() && stage < container->StageCount(); ++stage)
        {
            inputs.push_back({{container->Id(), stage},
                              container->StageColorAt(stage),
                              container->StageCapacity(),
                              supply.GroupOfContainer(container->Id())});
        }
    }
    return inputs;
}
} // namespace

BoardSetup::BoardSetup(const LevelData& level, const ShapeCatalog& shapes, BoardGrid& board,
                       ContainerRegistry& containers)
    : _level(level), _shapes(shapes), _board(board), _containers(containers)
{
}

ContainerLinkSystem BoardSetup::PlaceContainers() const
{
    OrderedMap<std::string, ContainerList> membersByGroup;
    for (const ContainerSpec& spec : _level.Containers)
    {
        const std::shared_ptr<ContainerModel> container = Make(spec);
        // The board learns of the container before it is registered, because its component is then
        // asked for by container id.
        _board.TryCommit(container->Id(), spec.Position, container->Shape().Cells);
        container->Commit(spec.Position);
        _containers.Add(container, _board.ComponentForContainer(container->Id()));
        if (const std::string group = spec.GimmickOptions().PitGroup; !group.empty())
            membersByGroup[group].push_back(container);
    }

    ContainerLinkSystem links;
    for (const auto& [name, members] : membersByGroup)
    {
        // A group name that only one container bears makes no link.
        if (members.size() > 1)
            links.Add(std::make_shared<ContainerLinkGroup>(name, members));
    }
    return links;
}

std::vector<std::shared_ptr<GeneratorModel>> BoardSetup::MakeGenerators() const
{
    std::vector<std::shared_ptr<GeneratorModel>> generators;
    for (const GeneratorSpec& generator : _level.Generators)
    {
        ContainerList queue;
        // The origin depends on the shape, so it is worked out for each queued container, not once
        // for the generator.
        for (const ContainerSpec& spec : generator.Queue)
            queue.push_back(AddSealed(spec, generator.SpawnOrigin(ShapeOf(spec))));
        generators.push_back(std::make_shared<GeneratorModel>(generator, std::move(queue)));
    }
    return generators;
}

std::vector<std::shared_ptr<LiftModel>> BoardSetup::MakeLifts() const
{
    std::vector<std::shared_ptr<LiftModel>> lifts;
    for (const LiftSpec& lift : _level.Lifts)
    {
        ContainerList contents;
        std::vector<CellPos> positions;
        for (const ContainerSpec& spec : lift.Contents)
        {
            // An empty slot is left out of both lists, so an index still pairs a container with
            // its position, but no longer matches the slot in the level.
            if (spec.IsNull)
                continue;
            contents.push_back(AddSealed(spec, spec.Position));
            positions.push_back(spec.Position);
        }
        lifts.push_back(std::make_shared<LiftModel>(lift, std::move(contents), std::move(positions)));
    }
    return lifts;
}

// An unknown shape stops the set-up with an exception, so callers can use the result without a
// check.
const ShapeDef& BoardSetup::ShapeOf(const ContainerSpec& spec) const
{
    if (const ShapeDef* shape = _shapes.Get(spec.Shape))
        return *shape;
    throw InvalidOperationError("The catalog has no shape '" + spec.Shape + "'.");
}

// Only creates the container; the caller has to register it, and to commit it if it starts on the
// board.
std::shared_ptr<ContainerModel> BoardSetup::Make(const ContainerSpec& spec) const
{
    return std::make_shared<ContainerModel>(_containers.NextId(), spec.Color, ShapeOf(spec),
                                            _level.ResolveContainerCellGrains(), spec.GimmickOptions());
}

std::shared_ptr<ContainerModel> BoardSetup::AddSealed(const ContainerSpec& spec, CellPos origin) const
{
    std::shared_ptr<ContainerModel> container = Make(spec);
    container->Seal();
    // The container holds no cells on the board yet, so its component comes from the cells it
    // would cover at the origin, not from its id.
    _containers.Add(container, _board.ComponentForShape(origin, container->Shape().Cells));
    return container;
}

void ConfigureRequirements(const ContainerRegistry& containers, const IFrameSet& frames, const PipeSystem& pipes,
                           const SupplyRules& supply)
{
    const std::vector<ColorCounts> grains = CountSupply(frames, pipes, supply);
    const std::vector<ContainerRequirementInput> stages = ListStages(containers, supply);
    try
    {
        // Without groups the supply list has exactly one entry, so front() is the whole board's
        // supply.
        const ContainerRequirements requirements =
            supply.IsGrouped() ? ContainerRequirementAllocator::Allocate(stages, grains)
                               : ContainerRequirementAllocator::Allocate(stages, grains.front());
        // Runs only once the whole allocation has succeeded: a failure to allocate leaves every
        // requirement untouched, not some of them changed.
        for (const auto& [key, required] : requirements)
            containers.Find(key.ContainerId)->ConfigureRequired(key.StageIndex, required);
    }
    catch (const InvalidLevelException& fault)
    {
        Log::Error("[GameSession] 디루 예산 분배 실패 — Required=Capacity 폴백: {0}", fault);
    }
}
} // namespace Pourwell::Core
