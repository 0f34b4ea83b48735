/*
 * Holds the checks and lookups that several passes share, so that they refuse the same fault in
 * the same words. IdRegister follows one list entry by entry, while Occupancy is first filled with
 * what already stands on the board and then asked to claim further cells. The free functions match
 * colours, place container cells and find the art a pipe feeds. Faults are thrown through
 * RefuseLevel, so a normal return means that the check passed.
 */
#include "levels/validation/pass_support.h"

#include "base/strings.h"
#include "levels/budgets/placed_cells.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
void EnsurePlayableColor(ColorType color, std::string_view source)
{
    if (!PlayableColorRules::IsSupported(color))
        RefuseLevel("{0} color {1} is temporarily unavailable in this build", source, color);
}
} // namespace

IdRegister::IdRegister(std::string kind, BlankIds blankIds) : _kind(std::move(kind)), _blankIds(blankIds) {}

// Must be called once per entry and in list order, since the index in the messages is counted here
// and not passed in. The null test precedes any look at the id.
void IdRegister::Admit(bool isNull, const std::string& id)
{
    if (isNull)
        RefuseLevel("{0} at index {1} is null", _kind, _index);
    if (_blankIds == BlankIds::Refused ? IsBlank(id) : id.empty())
        RefuseLevel("{0} at index {1} must define an id", _kind, _index);
    // The insertion fails for an id admitted earlier and also for one taken through Reserve.
    if (!_ids.insert(id).second)
        RefuseLevel("{0} id '{1}' is a duplicate", _kind, id);
    ++_index;
}

// Returns the object so that calls can be chained. Their order matters where things share a cell:
// the last one added gives the label that a message shows.
Occupancy& Occupancy::AddContainers(const ShapeCatalog& shapes)
{
    for (const ContainerSpec& container : _level.Containers)
        Mark(BlockCells(container, shapes), Format("container at {0}", container.Position));
    return *this;
}

Occupancy& Occupancy::AddRockets()
{
    for (const RocketDockSpec& rocket : _level.Rockets)
        Mark(rocket.Route, Label("rocket", rocket.Id));
    return *this;
}

Occupancy& Occupancy::AddPipes()
{
    for (const PipeSpec& pipe : _level.Pipes)
        Mark(PipeBodyCells(_level, pipe), Label("pipe", pipe.Id));
    return *this;
}

// The pointer leads into the map, so the text it shows changes if the cell is labelled again.
const std::string* Occupancy::LabelAt(CellPos cell) const
{
    const auto found = _labels.find(cell);
    return found != _labels.end() ? &found->second : nullptr;
}

void Occupancy::Claim(std::string_view kind, const std::string& id, const std::vector<CellPos>& cells,
                      const FrameBoundarySet& playable)
{
    for (const CellPos cell : cells)
    {
        if (!playable.IsPlayableCell(cell.x, cell.y))
            RefuseLevel("{0} '{1}' covers non-playable cell {2}", kind, id, cell);
        if (const std::string* label = LabelAt(cell))
            RefuseLevel("{0} '{1}' overlaps {2} at {3}", kind, id, *label, cell);
        // Labelled at once, so a list that names the same cell twice is refused as overlapping
        // itself, and a later claim meets this one.
        _labels[cell] = Label(ToLower(kind), id);
    }
}

std::string Occupancy::Label(std::string_view kind, const std::string& id)
{
    return Format("{0} '{1}'", kind, id);
}

void Occupancy::Mark(const std::vector<CellPos>& cells, const std::string& label)
{
    for (const CellPos cell : cells)
        _labels[cell] = label;
}

// The counts serve only to tell which colours occur; amounts are not compared. If the diru has two
// colours and the blocks just one of them, the first loop refuses the other. The second loop
// catches a block colour that the diru lacks.
void RequireMatchingColors(const ColorCounts& diru, const std::vector<ContainerSpec>& blocks, ColorMatchWording wording)
{
    ColorCounts stages;
    for (const ContainerSpec& block : blocks)
    {
        // Stone blocks are left out, so their colours neither satisfy the diru nor need any.
        if (block.IsStone())
            continue;
        for (const ColorType color : block.StageColors())
            ++stages[color];
    }

    for (const auto& [color, grains] : diru)
    {
        EnsurePlayableColor(color, wording.source);
        if (!stages.Contains(color))
            RefuseLevel("{0} color {1} has no container of that color", wording.source, color);
    }
    for (const auto& [color, count] : stages)
    {
        EnsurePlayableColor(color, "Container");
        if (!diru.Contains(color))
            RefuseLevel("Container color {0} does not appear in {1}", color, wording.place);
    }
}

void PlaceContainerCell(const ContainerSpec& container, CellPos cell, bool isFrameCell, std::set<CellPos>& occupied)
{
    if (isFrameCell)
        RefuseLevel("Container '{0}' at {1} overlaps placed art at cell {2}", container.Shape, container.Position,
                    cell);
    // The insertion both tests and takes the cell, so the caller must keep one set for all
    // containers of the level.
    if (!occupied.insert(cell).second)
        RefuseLevel("Container '{0}' at {1} overlaps another container at cell {2}", container.Shape,
                    container.Position, cell);
}

const StageArtSpec& RequirePlacedArt(const LevelData& level, std::string_view kind, const std::string& pipeId,
                                     const std::string& artId)
{
    const StageArtSpec* art = level.FindArtById(artId);
    // An art without a mask is reported as unknown, like a missing one. The placement is looked at
    // only after this test, when the art is known to exist.
    if (!art || !art->Frame.HasMask())
        RefuseLevel("{0} '{1}' targets unknown art '{2}'", kind, pipeId, artId);
    if (!art->Frame.Placement)
        RefuseLevel("{0} '{1}' targets art '{2}' without placement", kind, pipeId, art->Id);
    return *art;
}

std::set<CellPos> GeneratorCells(const LevelData& level)
{
    std::set<CellPos> cells;
    for (const GeneratorSpec& generator : level.Generators)
        std::ranges::copy(generator.Cells(), std::inserter(cells, cells.end()));
    return cells;
}
} // namespace Pourwell::Core::LevelPasses
