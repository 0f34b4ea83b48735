/*
 * Finds the lowest schema version for a level by testing its content from newer features to older
 * ones and stopping at the first match. MinimumFor tries LateWaveMinimum and falls back to
 * EarlyWaveMinimum; a deep level instead takes the highest late result over its boards. Normalize
 * stores the outcome in the level. The helpers also answer for broken masks and frames, so a level
 * need not be validated first.
 */
#include "levels/model/level_required_schema_resolver.h"

#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core
{
namespace
{
using enum ContainerGimmickType;
using std::ranges::any_of;

constexpr int BoardGimmickSchemaVersion = 8;
constexpr int GarageOverFrameSchemaVersion = 7;
constexpr int ShapedBoardSchemaVersion = 5;
constexpr int LargestSchemaFiveDisplaySize = 3;
// A shape key has to equal one of these to count: a block of shape C2 raises the minimum to
// NewShapeSchemaVersion unless a newer feature has already decided it.
constexpr std::array<std::string_view, 12> SchemaNineShapes{"A1", "A2", "A3", "A4", "C1", "C2",
                                                            "C3", "C4", "Y1", "Y2", "Y3", "Y4"};

constexpr auto IsTenColor = [](ColorType color) { return PlayableColorRules::IsSchemaTenColor(color); };
constexpr auto IsFiveColor = PlayableColorRules::IsSchemaFiveColor;

bool AnyCarries(const std::vector<ContainerSpec>& blocks, ContainerGimmickType type)
{
    return any_of(blocks, [type](const ContainerSpec& block) { return block.HasGimmick(type); });
}

bool GimmickNeedsTen(const ContainerGimmickSpec& gimmick)
{
    // IsKnown keeps the color of an unknown gimmick out of the decision.
    return gimmick.Is(TimeBlock) || gimmick.Is(MultiLayer) || gimmick.Is(Rope) || gimmick.Is(Scissors) ||
           (gimmick.IsKnown && IsTenColor(gimmick.Color));
}

bool BlockNeedsTen(const ContainerSpec& block)
{
    return block.IsStone() || IsTenColor(block.Color) || any_of(block.Gimmicks, GimmickNeedsTen);
}

bool NeedsTen(const LevelData& level, const std::vector<ContainerSpec>& blocks)
{
    const auto artNeedsTen = [](const StageArtSpec& art) {
        return PrinterFrameRules::IsPrinter(art) || any_of(art.PixelArt.Pixels, IsTenColor);
    };

    return !level.Rockets.empty() || !level.FloorPipes.empty() || !level.Portals.empty() ||
           any_of(level.Garages, [](const GarageSpec& garage) { return garage.HasColor() || garage.HasSlots(); }) ||
           any_of(level.Pipes, [](const PipeSpec& pipe) { return any_of(pipe.Colors, IsTenColor); }) ||
           any_of(level.ColorPaths, IsTenColor, &ColorPathCellSpec::Color) || any_of(blocks, BlockNeedsTen) ||
           any_of(level.Arts, artNeedsTen);
}

/// The schema from 9 upward that one board needs, or 0.
int LateWaveMinimum(const LevelData& board)
{
    // Fetched once and used by the three checks below.
    const std::vector<ContainerSpec> blocks = board.AllBlockSpecs();
    if (any_of(blocks, &ContainerSpec::HasStoneArrow))
        return LevelData::StoneArrowSchemaVersion;
    if (NeedsTen(board, blocks))
        return LevelData::NewGimmickWave2SchemaVersion;
    const auto hasNewShape = [](const ContainerSpec& block) {
        return std::ranges::count(SchemaNineShapes, block.Shape) > 0;
    };
    return any_of(blocks, hasNewShape) ? LevelData::NewShapeSchemaVersion : 0;
}

bool GarageCoversFrame(const LevelData& level)
{
    if (level.Garages.empty() || !level.Board)
        return false;

    // Art without a mask or a placement has no frame cells on the board, so it is left out before
    // the boundary set is built.
    std::vector<StageArtSpec> placedArts;
    std::ranges::copy_if(level.Arts, std::back_inserter(placedArts),
                         [](const StageArtSpec& art) { return art.Frame.HasMask() && art.Frame.Placement; });
    try
    {
        // Building the set can throw for faulty frames. The handlers then answer false, and the
        // search goes on to the older features.
        const FrameBoundarySet frames(*level.Board, placedArts);
        const auto isCoveredFrameCell = [&](CellPos cell) {
            return frames.IsFrameCell(cell.x, cell.y) &&
                   any_of(level.Garages, [cell](const GarageSpec& garage) { return garage.Contains(cell); });
        };
        return any_of(CellRect{0, 0, level.Board->Width, level.Board->Height}.Cells(), isCoveredFrameCell);
    }
    catch (const InvalidLevelException&)
    {
        return false; // Validation reports the fault itself.
    }
    catch (const ArgumentError&)
    {
        return false;
    }
}

bool HasHoles(const BoardSpec& board)
{
    // The dimensions and the cell count have to agree before a false cell counts: a 3 by 2 board
    // with six cells, one of them false, has holes, while one with five cells is taken to have
    // none.
    return board.Cells && BoardGeometry::HasValidDimensions(board.Width, board.Height) &&
           CountOf(*board.Cells) == board.Width * board.Height &&
           std::count(board.Cells->begin(), board.Cells->end(), false) > 0;
}

bool NeedsFive(const LevelData& level)
{
    const auto artNeedsFive = [](const StageArtSpec& art) {
        // Sizes from MinDisplaySize to 3 count as small; 4 does not, and neither does a size below
        // the minimum.
        const bool isSmall =
            art.DisplaySize >= StageArtSpec::MinDisplaySize && art.DisplaySize <= LargestSchemaFiveDisplaySize;
        return isSmall || any_of(art.PixelArt.Pixels, IsFiveColor);
    };
    const auto isFiveLayer = [](const ContainerGimmickSpec& gimmick) {
        return gimmick.Is(Layer) && IsFiveColor(gimmick.Color);
    };
    const auto blockNeedsFive = [&](const ContainerSpec& block) {
        return IsFiveColor(block.Color) || any_of(block.Gimmicks, isFiveLayer);
    };

    return any_of(level.Containers, blockNeedsFive) || any_of(level.Arts, artNeedsFive) ||
           any_of(level.Pipes, [](const PipeSpec& pipe) { return any_of(pipe.Colors, IsFiveColor); });
}

int EarlyWaveMinimum(const LevelData& level)
{
    // The order matters: a level with a lift and a garage over a frame gives 8, not 7, and the
    // costlier frame test is skipped.
    if (AnyCarries(level.Containers, CountdownAxis) || !level.Barricades.empty() || !level.Generators.empty() ||
        !level.ColorPaths.empty() || !level.Lifts.empty())
        return BoardGimmickSchemaVersion;
    if (GarageCoversFrame(level))
        return GarageOverFrameSchemaVersion;
    if (!level.Garages.empty() || AnyCarries(level.Containers, ConnectedPit) ||
        any_of(level.Arts, [](const StageArtSpec& art) { return !art.Walls.empty(); }))
        return LevelData::WallSchemaVersion;
    if (level.Board && HasHoles(*level.Board))
        return ShapedBoardSchemaVersion;
    // Without art, the colors and pipes below are not considered.
    if (level.Arts.empty())
        return 0;
    if (NeedsFive(level))
        return ShapedBoardSchemaVersion;
    if (!level.Pipes.empty() || any_of(level.Arts, &StageArtSpec::HasGlass))
        return LevelData::PipeSchemaVersion;
    return LevelData::ArtListSchemaVersion;
}
} // namespace

int LevelRequiredSchemaResolver::MinimumFor(const LevelData& level)
{
    if (!level.IsDeep())
    {
        const int late = LateWaveMinimum(level);
        return late > 0 ? late : EarlyWaveMinimum(level);
    }

    // Starting at the deep version means a board that returns 0 can't lower it, while one board
    // with a newer feature raises it for the whole level.
    int minimum = LevelData::DeepSchemaVersion;
    for (int i = 0; i < level.BoardCount(); ++i)
        minimum = std::max(minimum, LateWaveMinimum(level.ResolveBoard(i)));
    return minimum;
}

bool LevelRequiredSchemaResolver::Normalize(LevelData& level)
{
    const bool droppedMask = level.Board && BoardGeometry::NormalizeFullMask(*level.Board);
    const int minimum = MinimumFor(level);
    // A minimum of 0 asks for no version, so the declared one stays. Otherwise the version can go
    // down as well as up: a level that declares 9 but has nothing special except a board with
    // holes is set to 5.
    if (minimum == 0 || minimum == level.SchemaVersion)
        return droppedMask;
    level.SchemaVersion = minimum;
    return true;
}
} // namespace Pourwell::Core
