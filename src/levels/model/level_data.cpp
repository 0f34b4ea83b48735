/*
 * Answers questions about a stage record without changing it: one board of a deep stage as its own
 * level, the blocks it holds, their garages, and the colour paths in a block's way. Placed, queued
 * and lifted blocks are flattened into one list, and a second list built in the same order tells
 * which garage holds each queued or lifted one. The garage count joins the two by index, so their
 * order and their skipping of null entries must stay in step.
 */
#include "levels/model/level_data.h"

#include "levels/model/game_config.h"
#include "levels/model/shape_catalog.h"

namespace Pourwell::Core
{
namespace
{
constexpr int NoGarage = -1;

void CheckBoardIndex(const LevelData& level, int index)
{
    // BoardCount is at least 1, so index 0 is valid for a stage without Boards as well.
    if (index < 0 || index >= level.BoardCount())
        throw RangeError("index");
}

// Garages are tried in list order; where several cover the cells, the lowest index wins.
int FirstGarageOver(const std::vector<GarageSpec>& garages, const std::vector<CellPos>& cells)
{
    for (int i = 0; i < CountOf(garages); ++i)
    {
        if (std::ranges::any_of(cells, [&](CellPos cell) { return garages[i].Contains(cell); }))
            return i;
    }
    return NoGarage;
}

// The first cell of the shape alone decides. Without a catalog or a shape the answer is false, and
// the block counts as outside.
bool StartsInside(const GarageSpec& garage, const ContainerSpec& block, const ShapeCatalog* shapes)
{
    const ShapeDef* shape = shapes ? shapes->Get(block.Shape) : nullptr;
    return shape && !shape->Cells.empty() && garage.Contains(block.Position + shape->Cells.front());
}
} // namespace

int LevelData::MaxPipeLengthCells(FrameFacing facing)
{
    const bool isVertical = facing == FrameFacing::Down || facing == FrameFacing::Up;
    return isVertical ? MaxVerticalPipeLengthCells : MaxHorizontalPipeLengthCells;
}

DeepBoardDirection LevelData::BoardEnter(int index) const
{
    CheckBoardIndex(*this, index);
    return IsDeep() ? Boards[index].Enter : DeepBoardDirection::Down;
}

LevelData LevelData::ResolveBoard(int index) const
{
    CheckBoardIndex(*this, index);
    if (!IsDeep())
        return *this;
    // Copies only the content part of the board. The result has no Boards, so it is not deep, and
    // a call that recurses into it stops there.
    return LevelData{BoardContent(Boards[index]), SchemaVersion, Index, TimeLimit};
}

int LevelData::ResolveContainerCellGrains() const
{
    return ContainerCellGrains >= 1 ? ContainerCellGrains : GameConfig::GrainsPerCell;
}

std::vector<ContainerSpec> LevelData::AllBlockSpecs(const ShapeCatalog* shapes) const
{
    std::vector<ContainerSpec> all = Containers;
    for (const GeneratorSpec& generator : Generators)
    {
        for (const ContainerSpec& queued : generator.Queue)
        {
            if (queued.IsNull)
                continue;
            const ShapeDef* shape = shapes ? shapes->Get(queued.Shape) : nullptr;
            all.push_back(queued);
            // Changes the copy in the list; the block in the queue keeps the position it was read
            // with.
            all.back().Position = shape ? generator.SpawnOrigin(*shape) : generator.Origin();
        }
    }
    AppendLiftContents(all);
    return all;
}

void LevelData::AppendLiftContents(std::vector<ContainerSpec>& all) const
{
    for (const LiftSpec& lift : Lifts)
        std::ranges::remove_copy(lift.Contents, std::back_inserter(all), true, &ContainerSpec::IsNull);
}

// A generator with two blocks in garage 0 and one null entry, followed by a lift with one block in
// no garage, gives 0, 0, -1.
std::vector<int> LevelData::QueuedBlockGarageIndices() const
{
    std::vector<int> owners;
    for (const GeneratorSpec& generator : Generators)
    {
        const auto blocks = std::ranges::count(generator.Queue, false, &ContainerSpec::IsNull);
        owners.insert(owners.end(), blocks, FirstGarageOver(Garages, generator.Cells()));
    }
    AppendLiftOwners(owners);
    return owners;
}

void LevelData::AppendLiftOwners(std::vector<int>& owners) const
{
    for (const LiftSpec& lift : Lifts)
    {
        const auto blocks = std::ranges::count(lift.Contents, false, &ContainerSpec::IsNull);
        // Only the cell at the lift's X and Y is looked up, not its whole area.
        owners.insert(owners.end(), blocks, FirstGarageOver(Garages, {{lift.X, lift.Y}}));
    }
}

int LevelData::BlocksOutsideGarage(const ShapeCatalog* shapes, int garageIndex, ColorType color) const
{
    if (garageIndex < 0 || garageIndex >= CountOf(Garages))
        return 0;

    const GarageSpec& garage = Garages[garageIndex];
    const std::vector<ContainerSpec> blocks = AllBlockSpecs(shapes);
    const std::vector<int> owners = QueuedBlockGarageIndices();
    int count = 0;
    for (int i = 0; i < CountOf(blocks); ++i)
    {
        // The owner list starts after the containers: with 4 containers, block 5 reads owner 1. A
        // queued block with owner -1 is then judged by its position, like a container.
        const int owner = i < CountOf(Containers) ? NoGarage : owners[i - CountOf(Containers)];
        const bool isInside = owner == NoGarage ? StartsInside(garage, blocks[i], shapes) : owner == garageIndex;
        if (blocks[i].IsStone() || isInside)
            continue;
        const ColorType completion = blocks[i].CompletionColor();
        if (color == ColorType::None ? garage.Accepts(completion) : completion == color)
            ++count;
    }
    return count;
}

int LevelData::TimeBlockBonusTotal() const
{
    int total = 0;
    if (IsDeep())
    {
        // A deep stage sums its boards alone; blocks in its own top-level lists add nothing.
        for (int i = 0; i < CountOf(Boards); ++i)
            total = SaturatingAdd(total, ResolveBoard(i).TimeBlockBonusTotal());
        return total;
    }

    for (const ContainerSpec& block : AllBlockSpecs())
    {
        for (const ContainerGimmickSpec& gimmick : block.Gimmicks)
        {
            // The count is read without validation, so a negative one is taken as 0 instead of
            // lowering the total.
            if (gimmick.Is(ContainerGimmickType::TimeBlock))
                total = SaturatingAdd(total, std::max(gimmick.Count, 0));
        }
    }
    return total;
}

const StageArtSpec* LevelData::FindArtById(std::string_view artId) const
{
    const auto found = std::ranges::find(Arts, artId, &StageArtSpec::Id);
    // An empty id finds nothing, even if some art has an empty id. The pointer leads into Arts and
    // is lost when that list changes.
    return artId.empty() || found == Arts.end() ? nullptr : &*found;
}

bool LevelData::IsActiveArtCell(const StageArtSpec& art, CellPos boardCell)
{
    // The mask counts from the frame's corner: with a placement at (3, 2), board cell (5, 2) is
    // mask cell (2, 0). An art without a placement has no active cell.
    return art.Frame.Placement && art.Frame.Mask.IsActive(boardCell - art.Frame.Placement->Position);
}

bool LevelData::IsColorPathUnderLift(CellPos cell) const
{
    return std::ranges::any_of(Lifts, [cell](const LiftSpec& lift) { return lift.Contains(cell); });
}

std::vector<ColorPathCellSpec> LevelData::ActiveColorPaths() const
{
    std::vector<ColorPathCellSpec> active;
    for (const ColorPathCellSpec& path : ColorPaths)
    {
        if (!path.IsNull && !IsColorPathUnderLift(path.Cell()))
            active.push_back(path);
    }
    return active;
}

// A hidden block shows no colour yet and gets None, which matches no coloured path, so each of
// those blocks it. Throws if the gimmicks break a rule.
ColorType LevelData::StartPassColor(const ContainerSpec& block)
{
    const ContainerGimmickOptions options = block.GimmickOptions();
    return options.HiddenCount > 0 ? ColorType::None : options.StageColors(block.Color).front();
}

const ColorPathCellSpec* LevelData::FindBlockingColorPath(ColorType passColor, CellPos origin,
                                                          const ShapeDef& shape) const
{
    for (const CellPos cell : shape.CellsAt(origin))
    {
        for (const ColorPathCellSpec& path : ColorPaths)
        {
            // The order of the shape's cells decides which path is reported first, then the order
            // of ColorPaths. Paths under a lift are skipped, as in ActiveColorPaths.
            if (!path.IsNull && path.Cell() == cell && path.Color != passColor && !IsColorPathUnderLift(cell))
                return &path;
        }
    }
    return nullptr;
}

bool LevelData::ColorPathsAllow(ColorType passColor, CellPos origin, const ShapeDef& shape) const
{
    return FindBlockingColorPath(passColor, origin, shape) == nullptr;
}
} // namespace Pourwell::Core
