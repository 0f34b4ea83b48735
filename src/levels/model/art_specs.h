#pragma once

// The picture frames of a board, and the pipes that feed them.

#include "levels/model/cell_pos.h"
#include "levels/model/color_type.h"

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Core
{
/// A picture, row by row from the bottom. An empty pixel is None.
struct PixelArtData
{
    int Width = 0;
    int Height = 0;
    std::vector<ColorType> Pixels;

    bool operator==(const PixelArtData&) const = default;
    /// Throws RangeError outside the pixel array.
    ColorType GetPixel(int x, int y) const;
    /// Whether it is a complete square of that side.
    bool IsSquareOf(int side) const;
};

/// The cells that a frame covers, row by row from the bottom.
struct FrameMaskData
{
    int Width = 0;
    int Height = 0;
    std::vector<bool> Cells;

    bool operator==(const FrameMaskData&) const = default;
    /// False outside the mask.
    bool IsActive(int x, int y) const;
    bool IsActive(CellPos cell) const { return IsActive(cell.x, cell.y); }
    /// Whether it is a complete square of that side.
    bool IsSquareOf(int side) const;
};

struct FramePlacementSpec
{
    /// The board cell under mask cell (0, 0).
    CellPos Position;
};

struct FrameSpec
{
    FrameMaskData Mask;
    std::optional<FramePlacementSpec> Placement;

    /// False where the document gave no mask.
    bool HasMask() const { return Mask != FrameMaskData{}; }
};

/// A breakable wall inside an art.
struct WallSpec
{
    std::string Id;
    /// Cells of the art's mask, not of the board.
    std::vector<CellPos> Cells;
    int Hammers = 0;
};

/// One picture frame.
struct StageArtSpec
{
    static constexpr int PictureSize = 128;
    static constexpr int MinDisplaySize = 2;
    static constexpr int MaxDisplaySize = 16;

    std::string Id;
    std::string Name;
    PixelArtData PixelArt;
    /// The further pages of a printer frame.
    std::vector<PixelArtData> Pages;
    /// The side of the frame in board cells.
    int DisplaySize = 0;
    FrameSpec Frame;
    /// Completed blocks that it takes to break the glass.
    std::optional<int> Glass;
    std::vector<WallSpec> Walls;
    bool IsNull = false;

    bool HasGlass() const { return Glass.value_or(0) > 0; }
};

/// A printer frame shows its PixelArt first and prints the next page each time the picture is emptied.
class PrinterFrameRules
{
public:
    static constexpr float PrintSeconds = 0.6f;
    static constexpr float PrintDelaySeconds = 0.4f;
    /// The first picture included.
    static constexpr int MaxPages = 9;
    // Guidance for level authors; no rule reads these.
    static constexpr int GuideMaxPages = 3;
    static constexpr int GuideMaxPrintersPerLevel = 1;

    static bool IsPrinter(const StageArtSpec& art) { return !art.Pages.empty(); }
    static int PageCount(const StageArtSpec& art) { return CountOf(art.Pages) + 1; }
    static const PixelArtData& PageArt(const StageArtSpec& art, int page);

    /// The grains per colour of one page.
    static ColorCounts PageBudget(const StageArtSpec& art, int page);
    /// The grains per colour of all pages.
    static ColorCounts Budget(const StageArtSpec& art);
    /// The first pixel of the scaled picture that is empty on only one of the first page and the given one.
    static std::optional<CellPos> FindShapeMismatch(const StageArtSpec& art, int page);
};

/// A pipe on the outside of an art that feeds it more diru.
struct PipeSpec
{
    std::string Id;
    std::string TargetArtId;
    /// The side of the art on which the pipe sits.
    FrameFacing Facing = FrameFacing::Down;
    /// The board column for Down and Up, the row for Left and Right.
    int AlongCell = 0;
    int LengthCells = 0;
    std::vector<ColorType> Colors;
    bool IsNull = false;
};

struct FloorPipeSegment
{
    ColorType Color = ColorType::Green;
    int Cells = 0;
    bool IsNull = false;
};

/// A pipe that stands on a board cell, feeds the frame next to it and sinks when it is empty.
struct FloorPipeSpec
{
    static constexpr int MaxTotalCells = 16;

    std::string Id;
    std::string TargetArtId;
    CellPos Cell;
    /// The direction from Cell to the frame cell that it feeds.
    FrameFacing Inlet = FrameFacing::Down;
    std::vector<FloorPipeSegment> Contents;
    bool IsNull = false;

    static CellPos Direction(FrameFacing facing);
    static FrameFacing Opposite(FrameFacing facing);

    CellPos InletDirection() const { return Direction(Inlet); }
    CellPos FrameCell() const { return Cell + InletDirection(); }
    int TotalCells() const;
    /// What is wrong with the contents, as the end of a sentence.
    std::optional<std::string> ContentsError() const;
    PipeSpec ToPipeSpec() const;
};
} // namespace Pourwell::Core
