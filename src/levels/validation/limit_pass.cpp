/*
 * Bounds the raw numbers of a level before other passes compute with them. ValidateLimits checks
 * the list lengths first, then positions and sizes, and last the blocks, whose grains are summed
 * over the whole level. The small checkers each refuse at the first value past its limit and take
 * an owner or noun for the message. They judge magnitude alone, so a zero or negative size within
 * the limit is left to other passes. ValidateTimeLimit stands apart and is called at the end of
 * validation.
 */
#include "levels/model/invalid_level_exception.h"
#include "levels/model/shape_catalog.h"
#include "levels/validation/level_passes.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
// Each limit lies well beyond what a board of 32 x 32 can use, so that a mere mistake meets the rule that names it.
constexpr int MaxExtentCells = 128;
constexpr int MaxListEntries = 1024;
constexpr int MaxBlocks = 2048;
constexpr int MaxContainerCellGrains = 256;
// With the largest side of 256, one shape cell spans 65,536 grains, so 256 such cells reach this
// limit exactly and still pass.
constexpr std::int64_t MaxTotalInteriorGrains = 16 * 1024 * 1024;

void CheckExtents(std::string_view owner, std::initializer_list<int> values)
{
    for (const int value : values)
    {
        // Both signs are bounded and the limit itself passes: -128 and 128 are accepted, 129 is
        // refused. A position plus a size thus stays within 256.
        if (value < -MaxExtentCells || value > MaxExtentCells)
            RefuseLevel("{0} has position or size {1}; the limit is {2} cells", owner, value, MaxExtentCells);
    }
}

void CheckCount(std::string_view what, std::size_t count, int limit = MaxListEntries)
{
    // Compares by value across signed and unsigned, so neither side is converted first. 1024
    // entries pass and 1025 do not.
    if (std::cmp_greater(count, limit))
        RefuseLevel("Level has {0} {1}; the limit is {2}", count, what, limit);
}

void CheckCells(std::string_view owner, const std::vector<CellPos>& cells)
{
    for (const CellPos cell : cells)
        CheckExtents(owner, {cell.x, cell.y});
}

void CheckFrame(std::string_view owner, const FrameSpec& frame)
{
    CheckExtents(owner, {frame.Mask.Width, frame.Mask.Height});
    // A frame without placement has no position to check, so its mask size is all that counts.
    if (frame.Placement)
        CheckCells(owner, {frame.Placement->Position});
}

// Containers are counted in CheckBlocks under a limit of their own, and ValidatePortals caps the
// portal pairs.
void CheckListSizes(const LevelData& level)
{
    CheckCount("arts", level.Arts.size());
    CheckCount("pipes", level.Pipes.size());
    CheckCount("floor pipes", level.FloorPipes.size());
    CheckCount("garages", level.Garages.size());
    CheckCount("barricades", level.Barricades.size());
    CheckCount("generators", level.Generators.size());
    CheckCount("color paths", level.ColorPaths.size());
    CheckCount("lifts", level.Lifts.size());
    CheckCount("rockets", level.Rockets.size());
}

void CheckFramesAndPipes(const LevelData& level)
{
    if (level.Frame)
        CheckFrame("Frame", *level.Frame);
    for (const StageArtSpec& art : level.Arts)
    {
        CheckFrame(Format("Art '{0}'", art.Id), art.Frame);
        for (const WallSpec& wall : art.Walls)
            CheckCells(Format("Wall '{0}'", wall.Id), wall.Cells);
    }
    for (const PipeSpec& pipe : level.Pipes)
        CheckExtents(Format("Pipe '{0}'", pipe.Id), {pipe.AlongCell});
    for (const FloorPipeSpec& pipe : level.FloorPipes)
        CheckCells(Format("Floor pipe '{0}'", pipe.Id), {pipe.Cell});
}

void CheckBoardGimmicks(const LevelData& level)
{
    for (const GarageSpec& garage : level.Garages)
        CheckExtents(Format("Garage '{0}'", garage.Id), {garage.X, garage.Y, garage.Width, garage.Height});
    for (const LiftSpec& lift : level.Lifts)
        CheckExtents(Format("Lift '{0}'", lift.Id), {lift.X, lift.Y, lift.Width, lift.Height});
    for (const BarricadeSpec& barricade : level.Barricades)
        CheckExtents(Format("Barricade '{0}'", barricade.Id), {barricade.X, barricade.Y, barricade.Length});
    for (const GeneratorSpec& generator : level.Generators)
        CheckExtents(Format("Generator '{0}'", generator.Id), {generator.X, generator.Y, generator.Size});
    for (const RocketDockSpec& rocket : level.Rockets)
        CheckCells(Format("Rocket '{0}'", rocket.Id), rocket.Route);
    for (const PortalPairSpec& pair : level.Portals)
        CheckCells("Portal", {pair.A.Start, pair.B.Start});
}

void CheckBlocks(const LevelData& level, const ShapeCatalog& shapes)
{
    // The resolved side is bounded before it is squared in the sum below.
    const int side = level.ResolveContainerCellGrains();
    if (side > MaxContainerCellGrains)
        RefuseLevel("ContainerCellGrains is {0}; the limit is {1}", side, MaxContainerCellGrains);

    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs();
    CheckCount("blocks", blocks.size(), MaxBlocks);
    std::int64_t interiorGrains = 0;
    for (const ContainerSpec& block : blocks)
    {
        CheckCells("Container", {block.Position});
        // An unknown shape adds no grains here. ValidateShapeKeysExist runs later and deals with
        // shape keys.
        if (const ShapeDef* shape = shapes.Get(block.Shape))
            interiorGrains += std::int64_t{shape->Width} * shape->Height * side * side;
    }
    if (interiorGrains > MaxTotalInteriorGrains)
        RefuseLevel("Containers span {0} grains in all; the limit is {1}", interiorGrains, MaxTotalInteriorGrains);
}
} // namespace

void ValidateLimits(const LevelData& level, const ShapeCatalog& shapes)
{
    CheckListSizes(level);
    CheckFramesAndPipes(level);
    CheckBoardGimmicks(level);
    CheckBlocks(level, shapes);
}

void ValidateTimeLimit(const LevelData& level)
{
    if (level.TimeLimit < 1)
        RefuseLevel("Level TimeLimit is {0} seconds; a stage needs at least 1", level.TimeLimit);
}
} // namespace Pourwell::Core::LevelPasses
