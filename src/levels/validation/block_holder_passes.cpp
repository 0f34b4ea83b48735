// Garages, barricades, generators and lifts.

#include "levels/budgets/garage_assignment.h"
#include "levels/budgets/placed_cells.h"
#include "levels/model/shape_catalog.h"
#include "levels/validation/level_passes.h"
#include "levels/validation/pass_support.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
/// The subject starts the message: "Container at (1, 2) straddles".
void RefuseStraddling(const LevelData& level, const std::vector<CellPos>& cells, const std::string& subject)
{
    // Stops at the first garage in level order that the cells straddle, so only that one is named.
    for (const GarageSpec& garage : level.Garages)
    {
        if (GarageAssignment::Straddles(garage, cells))
            RefuseLevel("{0} garage '{1}'", subject, garage.Id);
    }
}

// The cells a block covers on the board, or a refusal when the catalog lacks its shape. With a
// source, the block's own Position is ignored and the cells are counted from where that generator
// would release the shape.
std::vector<CellPos> KnownBlockCells(const ContainerSpec& block, const ShapeCatalog& shapes, const std::string& subject,
                                     const GeneratorSpec* source = nullptr)
{
    const ShapeDef* shape = shapes.Get(block.Shape);
    if (!shape)
        RefuseLevel("{0} has unknown shape '{1}'", subject, block.Shape);
    return shape->CellsAt(source ? source->SpawnOrigin(*shape) : block.Position);
}

int ComponentAt(const FrameBoundarySet& playable, CellPos cell)
{
    return playable.Geometry().ComponentAt(cell.x, cell.y);
}

// Called only when Slots is present. A list that is present but empty is refused here too, for its
// count of 0.
void ValidateGarageSlots(const GarageSpec& garage, const std::vector<ColorType>& slots)
{
    const int count = CountOf(slots);
    if (count < 1 || count > GarageSpec::MaxSlots)
        RefuseLevel("Garage '{0}' has {1} slots; must be 1..{2}", garage.Id, count, GarageSpec::MaxSlots);
    // Slots carry their own colours, so one colour for the whole garage would compete with them.
    if (garage.HasColor())
        RefuseLevel("Garage '{0}' declares both Color and Slots; use one of them", garage.Id);
    for (int i = 0; i < count; ++i)
    {
        if (!PlayableColorRules::IsSupported(slots[i]))
            RefuseLevel("Garage '{0}' slot {1} color {2} is not a playable block color", garage.Id, i, slots[i]);
    }
    // Requirement repeats what the slots already say and must agree: slots of red, red and blue
    // need a Requirement of 3.
    if (count != garage.Requirement)
        RefuseLevel("Garage '{0}' requirement {1} must equal its slot count {2}", garage.Id, garage.Requirement, count);
}

// Checks one garage by itself and then enters its cells in garageByCell, which the caller keeps
// for all garages. The size is checked before Cells() is asked for, so that a garage of zero or
// negative size never gets that far.
void ValidateGarage(const GarageSpec& garage, const BoardGeometry& geometry,
                    std::map<CellPos, std::string>& garageByCell)
{
    if (garage.Width < 1 || garage.Height < 1)
        RefuseLevel("Garage '{0}' size {1}x{2} must be at least 1x1", garage.Id, garage.Width, garage.Height);
    if (garage.Requirement < 1)
        RefuseLevel("Garage '{0}' requirement {1} must be at least 1", garage.Id, garage.Requirement);
    if (garage.HasColor() && !PlayableColorRules::IsSupported(garage.Color))
        RefuseLevel("Garage '{0}' color {1} is not a playable block color", garage.Id, garage.Color);
    if (garage.Slots)
        ValidateGarageSlots(garage, *garage.Slots);

    for (const CellPos cell : garage.Cells())
    {
        if (!geometry.IsActive(cell.x, cell.y))
            RefuseLevel("Garage '{0}' covers inactive board cell {1}", garage.Id, cell);
        // try_emplace leaves an existing entry alone, so on a clash holder->second is still the
        // garage that came first, and the message can name both.
        if (const auto [holder, isFree] = garageByCell.try_emplace(cell, garage.Id); !isFree)
            RefuseLevel("Garage '{0}' overlaps garage '{1}' at {2}", garage.Id, holder->second, cell);
    }
}

// A garage opens by blocks from outside it, so it is refused when too few of them exist. Slots are
// counted colour by colour: red, red and blue need two red blocks and one blue outside, and ten
// blue ones do not make up for a missing red.
void ValidateGarageCanOpen(const LevelData& level, const ShapeCatalog& shapes, int index)
{
    const GarageSpec& garage = level.Garages[index];
    if (garage.HasSlots())
    {
        for (const auto& [color, slots] : garage.ColorDemand())
        {
            if (const int outside = level.BlocksOutsideGarage(&shapes, index, color); outside < slots)
                RefuseLevel("Signal garage '{0}' has {1} {2} slot(s) but only {3} outside {2} block(s)", garage.Id,
                            slots, color, outside);
        }
        // The demand by colour has settled it; the total below is for garages without slots.
        return;
    }

    const int outside = level.BlocksOutsideGarage(&shapes, index);
    // Having exactly as many as required is enough. Below this line the garage is refused in any
    // case, and its colour only decides the wording.
    if (outside >= garage.Requirement)
        return;
    if (garage.HasColor())
        RefuseLevel("Color garage '{0}' requirement {1} exceeds outside {2} block count {3}", garage.Id,
                    garage.Requirement, garage.Color, outside);
    RefuseLevel("Garage '{0}' requirement {1} exceeds outside container count {2}", garage.Id, garage.Requirement,
                outside);
}

// Works by exclusion: the gimmicks named here must be absent, and whatever is not named passes. A
// new gimmick that a queued block must not carry therefore has to be added to this list.
bool CarriesOnlyCargo(const ContainerGimmickOptions& options)
{
    return !options.HasLayer() && !options.HasMultiLayer() && options.IceCount == 0 && options.HiddenCount == 0 &&
           !options.MoveAxis && options.LockCount == 0 && options.PitGroup.empty() && !options.HasRopes();
}

// Looks at the queued blocks one at a time, at the place where they would appear. Two items may
// cover the same cells, since they are not compared with one another. generatorCells holds the
// cells of all generators in the level, this one's included.
void ValidateQueue(const LevelData& level, const GeneratorSpec& generator, const ShapeCatalog& shapes,
                   const FrameBoundarySet& playable, const std::set<CellPos>& generatorCells)
{
    for (int i = 0; i < CountOf(generator.Queue); ++i)
    {
        const ContainerSpec& block = generator.Queue[i];
        const std::string subject = Format("Generator '{0}' queue item {1}", generator.Id, i);
        if (block.IsNull)
            RefuseLevel("{0} is null", subject);
        if (block.IsStone())
            RefuseLevel("{0} cannot be a Stone block", subject);
        if (!CarriesOnlyCargo(block.GimmickOptions()))
            RefuseLevel("{0} may only carry Key, HammerHole, TimeBlock or Scissors", subject);

        // Handing over the generator makes these the cells at its spawn origin, not at the
        // position written in the block.
        const std::vector<CellPos> cells = KnownBlockCells(block, shapes, subject, &generator);
        for (const CellPos cell : cells)
        {
            if (!playable.IsPlayableCell(cell.x, cell.y) || generatorCells.contains(cell))
                RefuseLevel("{0} would emerge onto blocked cell {1}", subject, cell);
            // Comparing with the first cell is enough: if all match it, they all lie in one
            // component.
            if (ComponentAt(playable, cell) != ComponentAt(playable, cells.front()))
                RefuseLevel("{0} would straddle board components", subject);
        }
        // Completes the sentence for the helper, as in "Generator 'g' queue item 0 would straddle
        // garage 'a'".
        RefuseStraddling(level, cells, subject + " would straddle");
    }
}

// Checks the lift's own rectangle, not the blocks in it. liftByCell belongs to the caller and
// grows from lift to lift, which is how an overlap with an earlier one is found.
void ValidateLiftArea(const LiftSpec& lift, const FrameBoundarySet& playable, const Occupancy& blockers,
                      std::map<CellPos, std::string>& liftByCell)
{
    for (const CellPos cell : lift.Cells())
    {
        if (!playable.IsPlayableCell(cell.x, cell.y))
            RefuseLevel("Lift '{0}' covers non-playable cell {1}", lift.Id, cell);
        // The label is null for a cell that nothing blocks; otherwise it goes into the message as
        // it is.
        if (const std::string* blocker = blockers.LabelAt(cell))
            RefuseLevel("Lift '{0}' is covered by {1} at {2} and could never rise", lift.Id, *blocker, cell);
        if (const auto [holder, isFree] = liftByCell.try_emplace(cell, lift.Id); !isFree)
            RefuseLevel("Lift '{0}' overlaps lift '{1}' at {2}", lift.Id, holder->second, cell);
    }
}

// Contents are placed in board cells, not relative to the lift: their cells are held against both
// the playable board and the lift's rectangle.
void ValidateLiftContents(const LiftSpec& lift, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    // Starts empty for this lift, so it finds only overlaps among the lift's own contents.
    std::set<CellPos> occupied;
    for (int i = 0; i < CountOf(lift.Contents); ++i)
    {
        const ContainerSpec& block = lift.Contents[i];
        const std::string subject = Format("Lift '{0}' content {1}", lift.Id, i);
        if (block.IsNull)
            RefuseLevel("{0} is null", subject);
        if (!block.GimmickOptions().PitGroup.empty())
            RefuseLevel("{0} cannot be a connected block", subject);

        const std::vector<CellPos> cells = KnownBlockCells(block, shapes, subject);
        for (const CellPos cell : cells)
        {
            const int component = ComponentAt(playable, cell);
            // The first cell is compared with itself, so for it only the negative component, a
            // cell outside every component, can fail.
            if (component < 0 || component != ComponentAt(playable, cells.front()))
                RefuseLevel("{0} is not inside one board component", subject);
            if (!lift.Contains(cell))
                RefuseLevel("{0} leaves the lift at {1}", subject, cell);
            if (!occupied.insert(cell).second)
                RefuseLevel("{0} overlaps another content at {1}", subject, cell);
        }
    }
}
} // namespace

// Runs in three rounds. Garages are checked for themselves and against each other first, then
// containers against their borders, and the count of blocks outside comes last, when the garage
// areas are known to be valid and apart.
void ValidateGarages(const LevelData& level, const ShapeCatalog& shapes, const BoardGeometry& geometry)
{
    IdRegister ids("Garage");
    std::map<CellPos, std::string> garageByCell;
    for (const GarageSpec& garage : level.Garages)
    {
        ids.Admit(garage);
        ValidateGarage(garage, geometry, garageByCell);
    }
    for (const ContainerSpec& container : level.Containers)
        RefuseStraddling(level, BlockCells(container, shapes),
                         Format("Container at {0} straddles", container.Position));
    for (int i = 0; i < CountOf(level.Garages); ++i)
        ValidateGarageCanOpen(level, shapes, i);
}

void ValidateBarricades(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    // Without barricades there is no need to build the occupancy. The generator pass leaves early
    // in the same way.
    if (level.Barricades.empty())
        return;

    // Built once for all barricades, so that they claim cells from the same occupancy. Generators
    // are not entered here; a clash with one comes up in ValidateGenerators, which adds the
    // barricades.
    Occupancy occupancy(level);
    occupancy.AddGarages().AddContainers(shapes).AddLifts();
    const int blocks = CountOf(level.AllBlockSpecs());
    IdRegister ids("Barricade");
    for (const BarricadeSpec& barricade : level.Barricades)
    {
        ids.Admit(barricade);
        if (barricade.Length < 1)
            RefuseLevel("Barricade '{0}' length {1} must be at least 1", barricade.Id, barricade.Length);
        // Each block can shorten a barricade by one at most, so with 4 blocks in the level a
        // length of 4 can still be cleared and a length of 5 cannot.
        if (barricade.Length > blocks)
            RefuseLevel("Barricade '{0}' length {1} exceeds the {2} containers that can shorten it", barricade.Id,
                        barricade.Length, blocks);
        occupancy.Claim("Barricade", barricade.Id, barricade.Cells(), playable);
    }
}

void ValidateGenerators(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    if (level.Generators.empty())
        return;

    Occupancy occupancy(level);
    // Garages are not added, unlike in the barricade pass.
    occupancy.AddContainers(shapes).AddBarricades().AddLifts();
    IdRegister ids("Generator");
    for (const GeneratorSpec& generator : level.Generators)
    {
        ids.Admit(generator);
        if (generator.Size < 1 || generator.Size > GeneratorSpec::MaxSize)
            RefuseLevel("Generator '{0}' size {1} must be 1 to 3", generator.Id, generator.Size);
        if (!generator.FacingMatchesOrientation())
            RefuseLevel("Generator '{0}' facing {1} does not match {2}", generator.Id, generator.Facing,
                        generator.Orientation);
        if (generator.Queue.empty())
            RefuseLevel("Generator '{0}' has an empty queue", generator.Id);
        // Claimed only after size and facing have passed, since the cells are derived from the
        // generator's own fields.
        occupancy.Claim("Generator", generator.Id, generator.Cells(), playable);
    }

    // The queues need a second loop: an item of the first generator may emerge onto a cell of the
    // last one, so all generators must have been checked and their cells collected before any
    // queue is.
    const std::set<CellPos> generatorCells = GeneratorCells(level);
    for (const GeneratorSpec& generator : level.Generators)
        ValidateQueue(level, generator, shapes, playable, generatorCells);
}

// Containers and garages are not added to the blockers. A garage border is tested on its own
// below, by the rule that a lift must not straddle one.
void ValidateLifts(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    Occupancy blockers(level);
    blockers.AddBarricades().AddGenerators();
    IdRegister ids("Lift");
    std::map<CellPos, std::string> liftByCell;
    for (const LiftSpec& lift : level.Lifts)
    {
        ids.Admit(lift);
        if (lift.Width < 1 || lift.Height < 1)
            RefuseLevel("Lift '{0}' size {1}x{2} must be at least 1x1", lift.Id, lift.Width, lift.Height);
        if (lift.Contents.empty())
            RefuseLevel("Lift '{0}' hides no blocks", lift.Id);
        // The area goes before the contents, so a badly placed lift is reported as such and not
        // through one of its blocks.
        ValidateLiftArea(lift, playable, blockers, liftByCell);
        RefuseStraddling(level, lift.Cells(), Format("Lift '{0}' straddles", lift.Id));
        ValidateLiftContents(lift, shapes, playable);
    }
}
} // namespace Pourwell::Core::LevelPasses
