#pragma once

// The stage record. Its fields carry the names of the document's keys.
//
// A list or a text that the document leaves out is empty. Where the document has null in place of a list entry, the
// entry has IsNull set, so that validation can name it; no level that passed validation has such an entry.

#include "levels/model/art_specs.h"
#include "levels/model/board_gimmick_specs.h"
#include "levels/model/container_spec.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::Core
{
class ShapeCatalog;

POURWELL_ENUM(DeepBoardDirection, Down, Up, Left, Right);

/// The board grid.
struct BoardSpec
{
    int Width = 0;
    int Height = 0;
    /// True for a floor cell, row by row from the bottom. Absent: every cell is floor.
    std::optional<std::vector<bool>> Cells;
};

/// Everything that stands on one board.
struct BoardContent
{
    StageDifficulty Difficulty = StageDifficulty::Normal;
    std::optional<BoardSpec> Board;
    std::vector<StageArtSpec> Arts;
    std::vector<PipeSpec> Pipes;
    std::vector<ContainerSpec> Containers;
    std::vector<GarageSpec> Garages;
    std::vector<BarricadeSpec> Barricades;
    std::vector<GeneratorSpec> Generators;
    std::vector<ColorPathCellSpec> ColorPaths;
    std::vector<LiftSpec> Lifts;
    std::vector<RocketDockSpec> Rockets;
    std::vector<FloorPipeSpec> FloorPipes;
    std::vector<PortalPairSpec> Portals;
    /// Grains along one side of a container's cell: see ResolveContainerCellGrains.
    int ContainerCellGrains = 0;
};

/// One board of a deep stage.
struct StageBoardData : BoardContent
{
    /// Where this board comes in from when play moves on to it.
    DeepBoardDirection Enter = DeepBoardDirection::Down;
    bool IsNull = false;
};

/// A stage: one board, or a deep stage of several Boards played one after another.
struct LevelData : BoardContent
{
    static constexpr int SupportedSchemaVersion = 11;
    static constexpr int StoneArrowSchemaVersion = 11;
    static constexpr int NewGimmickWave2SchemaVersion = 10;
    static constexpr int DeepSchemaVersion = 9;
    static constexpr int NewShapeSchemaVersion = 9;
    static constexpr int WallSchemaVersion = 6;
    static constexpr int PipeSchemaVersion = 4;
    /// The first schema with Arts, and the oldest that the game reads.
    static constexpr int ArtListSchemaVersion = 3;

    static constexpr int MaxTimeBlockBonusSeconds = 999;
    static constexpr int MinMultiLayerCount = 3;
    static constexpr int MaxMultiLayerCount = 6;
    static constexpr int MaxDeepBoards = 5;
    static constexpr int MaxVerticalPipeLengthCells = 4;
    static constexpr int MaxHorizontalPipeLengthCells = 2;
    static constexpr std::array FramedArtSizes{32, 128};

    int SchemaVersion = 0;
    int Index = 0;
    /// In seconds.
    int TimeLimit = 0;
    std::vector<StageBoardData> Boards;
    // The single frame of a level from before Arts.
    std::optional<FrameSpec> Frame;
    std::optional<PixelArtData> PixelArt;

    static int MaxPipeLengthCells(FrameFacing facing);

    bool IsDeep() const { return !Boards.empty(); }
    int BoardCount() const { return std::max(CountOf(Boards), 1); }
    DeepBoardDirection BoardEnter(int index) const;
    /// One board as a level of its own.
    LevelData ResolveBoard(int index) const;
    int ResolveContainerCellGrains() const;

    /// The containers, then the generators' queues, then the lifts' contents. Without a catalog a queued block stands
    /// at its generator's origin instead of its spawn place.
    std::vector<ContainerSpec> AllBlockSpecs(const ShapeCatalog* shapes = nullptr) const;
    std::vector<ContainerSpec> AllBlockSpecs(const ShapeCatalog& shapes) const { return AllBlockSpecs(&shapes); }
    void AppendLiftContents(std::vector<ContainerSpec>& all) const;
    /// For each block that AllBlockSpecs lists after the containers: the index of its garage, or -1.
    std::vector<int> QueuedBlockGarageIndices() const;
    void AppendLiftOwners(std::vector<int>& owners) const;
    /// The blocks that can open a garage: those of that colour, or with None all that it accepts.
    int BlocksOutsideGarage(const ShapeCatalog* shapes, int garageIndex, ColorType color = ColorType::None) const;
    int TimeBlockBonusTotal() const;

    /// Null when there is no such art.
    const StageArtSpec* FindArtById(std::string_view artId) const;
    static bool IsActiveArtCell(const StageArtSpec& art, CellPos boardCell);

    bool IsColorPathUnderLift(CellPos cell) const;
    /// The colour-path cells that take part in play: those not under a lift.
    std::vector<ColorPathCellSpec> ActiveColorPaths() const;
    /// The colour of the paths that a block may cross at the start.
    static ColorType StartPassColor(const ContainerSpec& block);
    /// The first active path under the placed shape that the colour may not cross; null when there is none.
    const ColorPathCellSpec* FindBlockingColorPath(ColorType passColor, CellPos origin, const ShapeDef& shape) const;
    bool ColorPathsAllow(ColorType passColor, CellPos origin, const ShapeDef& shape) const;

    /// Throws InvalidLevelException at the first broken rule. Playability adds the supply simulation.
    void Validate(const ShapeCatalog& shapes, bool includePlayability = true) const;
};
} // namespace Pourwell::Core
