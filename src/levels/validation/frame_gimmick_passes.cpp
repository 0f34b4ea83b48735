/*
 * Checks what is attached to or lies inside the art frames: pipes, floor pipes, glass, walls and
 * printer pages. ValidateFrameGimmicks is the way in; it settles the schema version for pipes and
 * glass first, then goes from pipes to walls and ends with the printer frames. Pipes and floor
 * pipes draw their ids from one pool with the arts, while walls have a pool of their own. The
 * first problem found ends the pass.
 */
#include "base/strings.h"
#include "levels/budgets/pipe_art_builder.h"
#include "levels/validation/level_passes.h"
#include "levels/validation/pass_support.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/frames/pipe_model.h"

#include <tuple>

namespace Pourwell::Core::LevelPasses
{
namespace
{
void ValidatePipeContents(const PipeSpec& pipe)
{
    // The limit depends on the facing, so the caller has to refuse an undefined facing before it
    // comes here.
    const int longest = LevelData::MaxPipeLengthCells(pipe.Facing);
    if (pipe.LengthCells < 1 || pipe.LengthCells > longest)
        RefuseLevel("Pipe '{0}' length {1} must be 1..{2} for facing {3}", pipe.Id, pipe.LengthCells, longest,
                    pipe.Facing);

    for (int i = 0; i < CountOf(pipe.Colors); ++i)
    {
        const ColorType color = pipe.Colors[i];
        // Asked before the support check, so that a value outside the enum is reported with its
        // index and not as a colour without sprites.
        if (!IsDefined(color))
            RefuseLevel("Pipe '{0}' color {1} value {2} is not defined", pipe.Id, i, color);
        if (!PlayableColorRules::IsSupported(color))
            RefuseLevel("Pipe '{0}' color {1} is not supported by block sprites", pipe.Id, color);
    }
    // The result is dropped; building it here brings up a pipe that cannot be built while the
    // level is still being validated.
    PipeArtBuilder::Build(pipe);
}

void ValidatePipeTarget(const LevelData& level, const PipeSpec& pipe)
{
    // The art must be found and placed before its frame can be used to resolve the mouth.
    const StageArtSpec& art = RequirePlacedArt(level, "Pipe", pipe.Id, pipe.TargetArtId);
    PipeModel::ResolveMouthCell(pipe, art.Frame.Mask, ArtFramePlacement::BoundsAnchoredPosition(art.Frame));
}

void ValidatePipes(const LevelData& level)
{
    IdRegister ids("Pipe", IdRegister::BlankIds::Refused);
    // Takes the art ids first, so a pipe cannot share its id with an art.
    ids.Reserve(level.Arts);
    // A mouth is the art, the side and the cell along that side. Two pipes may feed the same side
    // of one art as long as AlongCell differs.
    std::map<std::tuple<std::string, FrameFacing, int>, std::string> pipeByMouth;
    for (const PipeSpec& pipe : level.Pipes)
    {
        ids.Admit(pipe);
        if (!IsDefined(pipe.Facing))
            RefuseLevel("Pipe '{0}' facing value {1} is not defined", pipe.Id, pipe.Facing);
        // The map keeps the earlier pipe when the key is taken, so mouth->second names that one
        // and pipe.Id the newcomer. The target is only compared as text here; whether such an art
        // exists is checked below.
        const auto [mouth, isNew] = pipeByMouth.try_emplace({pipe.TargetArtId, pipe.Facing, pipe.AlongCell}, pipe.Id);
        if (!isNew)
        {
            RefuseLevel("Duplicate mouth for art '{0}' at {1} {2}: pipes '{3}' and '{4}' use the same mouth",
                        pipe.TargetArtId, pipe.Facing, pipe.AlongCell, mouth->second, pipe.Id);
        }
        ValidatePipeContents(pipe);
        ValidatePipeTarget(level, pipe);
    }
}

void ValidateFloorPipeContents(const LevelData& level)
{
    IdRegister ids("Floor pipe", IdRegister::BlankIds::Refused);
    ids.Reserve(level.Arts);
    // Pipes are reserved too, so an id is unique across arts, pipes and floor pipes.
    ids.Reserve(level.Pipes);
    for (const FloorPipeSpec& pipe : level.FloorPipes)
    {
        ids.Admit(pipe);
        if (!IsDefined(pipe.Inlet))
            RefuseLevel("Floor pipe '{0}' inlet value {1} is not defined", pipe.Id, pipe.Inlet);
        // The error text continues the sentence that begins with the pipe's id.
        if (const auto error = pipe.ContentsError())
            RefuseLevel("Floor pipe '{0}' {1}", pipe.Id, *error);
    }
}

bool TouchesInnerWall(const FrameMaskData& mask, CellPos cell)
{
    // True when at least one cell a single step away is not active in the mask.
    return std::ranges::any_of(UnitSteps, [&](CellPos step) { return !mask.IsActive(cell + step); });
}

/// A wall is one open path whose two ends, and no other cells, touch the frame's inner wall.
void ValidateWallPath(const FrameMaskData& mask, const WallSpec& wall)
{
    // Expects cells that are connected and free of duplicates, as ValidateWall makes sure before
    // it calls.
    const std::set<CellPos> cells(wall.Cells.begin(), wall.Cells.end());
    std::vector<CellPos> ends;
    for (const CellPos cell : wall.Cells)
    {
        // Counts the wall's own cells next to this one: 1 marks an end, 2 a middle cell and more a
        // branch. An L of three cells gives 1, 2, 1 and so two ends.
        const auto neighbours =
            std::ranges::count_if(UnitSteps, [&](CellPos step) { return cells.contains(cell + step); });
        if (neighbours > 2)
            RefuseLevel("Wall '{0}' branches at {1}; walls must be a single path", wall.Id, cell);
        if (neighbours == 1)
            ends.push_back(cell);
        else if (TouchesInnerWall(mask, cell))
            RefuseLevel("Wall '{0}' follows the inner wall at middle cell {1}", wall.Id, cell);
    }
    // A closed ring gives every cell two neighbours and leaves no ends. A wall of a single cell
    // has no neighbours, so it never counts as an end and is refused either here or above as a
    // middle cell.
    if (ends.size() != 2)
        RefuseLevel("Wall '{0}' must be an open path with exactly two ends", wall.Id);
    if (!TouchesInnerWall(mask, ends.front()) || !TouchesInnerWall(mask, ends.back()))
        RefuseLevel("Wall '{0}' must reach the inner wall at both ends", wall.Id);
}

void ValidateWall(const FrameMaskData& mask, const WallSpec& wall, std::set<CellPos>& walledCells)
{
    if (wall.Hammers < 1)
        RefuseLevel("Wall '{0}' has hammers {1}; must be at least 1", wall.Id, wall.Hammers);
    if (wall.Cells.empty())
        RefuseLevel("Wall '{0}' has no cells", wall.Id);
    for (const CellPos cell : wall.Cells)
    {
        if (!mask.IsActive(cell))
            RefuseLevel("Wall '{0}' cell {1} is not an active art cell", wall.Id, cell);
        // The set spans all walls of one art, so it also catches a cell that is listed twice in
        // the same wall.
        if (!walledCells.insert(cell).second)
            RefuseLevel("Wall '{0}' shares cell {1} with another wall", wall.Id, cell);
    }
    // Counting ends cannot replace this: a path with a separate ring beside it also has exactly
    // two ends and could get through ValidateWallPath.
    if (!IsFourConnected(wall.Cells))
        RefuseLevel("Wall '{0}' cells are not 4-connected", wall.Id);
    ValidateWallPath(mask, wall);
}

void ValidateWalls(const LevelData& level)
{
    // Wall ids are unique in the whole level, so this set sits outside the loop over the arts.
    std::set<std::string> ids;
    for (const StageArtSpec& art : level.Arts)
    {
        if (!art.Walls.empty() && level.SchemaVersion < LevelData::WallSchemaVersion)
            RefuseLevel("Levels using art walls must declare schemaVersion 6");

        // Starts afresh for each art, because wall cells are counted within that art's mask.
        std::set<CellPos> walledCells;
        for (const WallSpec& wall : art.Walls)
        {
            if (IsBlank(wall.Id))
                RefuseLevel("Art '{0}' has a wall without an id", art.Id);
            if (!ids.insert(wall.Id).second)
                RefuseLevel("Level declares duplicate wall id '{0}'", wall.Id);
            ValidateWall(art.Frame.Mask, wall, walledCells);
        }
    }
}

// Serves both kinds of pipe, which only need a TargetArtId and an Id. The first pipe aimed at the
// printer is the one named.
template <typename Pipe>
void RefusePipesInto(const StageArtSpec& printer, std::string_view kind, const std::vector<Pipe>& pipes)
{
    if (const auto pipe = std::ranges::find(pipes, printer.Id, &Pipe::TargetArtId); pipe != pipes.end())
        RefuseLevel("{0} '{1}' cannot feed printer frame '{2}'", kind, pipe->Id, printer.Id);
}

void ValidatePageShapes(const StageArtSpec& art)
{
    // A first page that cannot be scaled is the fault of the pass over the arts.
    const bool canScale = art.PixelArt.IsSquareOf(StageArtSpec::PictureSize) &&
                          art.DisplaySize >= StageArtSpec::MinDisplaySize &&
                          art.DisplaySize <= StageArtSpec::MaxDisplaySize && art.DisplaySize == art.Frame.Mask.Width;
    // Page 0 is the one the others are compared with, so the loop starts at 1. Messages count from
    // 1: index 1 is reported as page 2.
    for (int page = 1; canScale && page < PrinterFrameRules::PageCount(art); ++page)
    {
        if (const auto pixel = PrinterFrameRules::FindShapeMismatch(art, page))
            RefuseLevel("Printer frame '{0}' page {1} shape differs from page 1 at {2}", art.Id, page + 1, *pixel);
    }
}

void ValidatePrinterFrame(const LevelData& level, const StageArtSpec& art)
{
    if (level.SchemaVersion < LevelData::NewGimmickWave2SchemaVersion)
        RefuseLevel("Levels using printer frames must declare schemaVersion {0}",
                    LevelData::NewGimmickWave2SchemaVersion);
    const int pages = PrinterFrameRules::PageCount(art);
    if (pages > PrinterFrameRules::MaxPages)
        RefuseLevel("Printer frame '{0}' has {1} pages; at most {2}", art.Id, pages, PrinterFrameRules::MaxPages);
    // Only the further pages are measured; the size of the first is left to the pass over the
    // arts. This has to come before ValidatePageShapes, which compares their pixels.
    for (int page = 1; page < pages; ++page)
    {
        if (!PrinterFrameRules::PageArt(art, page).IsSquareOf(StageArtSpec::PictureSize))
            RefuseLevel("Printer frame '{0}' page {1} must be exactly 128x128", art.Id, page + 1);
    }
    if (art.HasGlass())
        RefuseLevel("Printer frame '{0}' cannot carry glass", art.Id);
    RefusePipesInto(art, "Pipe", level.Pipes);
    RefusePipesInto(art, "Floor pipe", level.FloorPipes);
    ValidatePageShapes(art);
}
} // namespace

void ValidateFrameGimmicks(const LevelData& level)
{
    const bool usesPipesOrGlass = !level.Pipes.empty() || std::ranges::any_of(level.Arts, &StageArtSpec::HasGlass);
    // The version is tested only when a pipe or glass is in use, so older levels without them
    // pass.
    if (usesPipesOrGlass && level.SchemaVersion < LevelData::PipeSchemaVersion)
        RefuseLevel("Levels using pipes or art glass must declare schemaVersion 4");
    for (const StageArtSpec& art : level.Arts)
    {
        // An art without a glass count is read as 0 and passes, as does a declared 0.
        if (art.Glass.value_or(0) < 0)
            RefuseLevel("Art '{0}' glass count {1} must not be negative", art.Id, art.Glass);
    }

    ValidatePipes(level);
    ValidateFloorPipeContents(level);
    ValidateWalls(level);
    // Other arts skip the printer rules altogether, and so the schema version that printers need.
    for (const StageArtSpec& art : level.Arts)
    {
        if (PrinterFrameRules::IsPrinter(art))
            ValidatePrinterFrame(level, art);
    }
}
} // namespace Pourwell::Core::LevelPasses
