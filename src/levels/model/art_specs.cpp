/*
 * Looks up pixels, mask cells and printer pages, and checks and converts floor pipes. Pictures and
 * masks both store their rows one after another, so (x, y) sits at x + y * Width. Out of range, a
 * picture or page lookup throws, while a mask simply reads as inactive. ToPipeSpec spreads a floor
 * pipe's segments into one colour per cell, so that it can be handled as an ordinary PipeSpec.
 */
#include "levels/model/art_specs.h"

#include "base/format.h"

namespace Pourwell::Core
{
ColorType PixelArtData::GetPixel(int x, int y) const
{
    // The 64-bit product cannot overflow for large coordinates. Only the final index is checked,
    // so callers must keep x within the row: at Width 4, (5, 0) reads the pixel of (1, 1).
    const std::int64_t index = x + std::int64_t{y} * Width;
    if (index < 0 || index >= std::ssize(Pixels))
        throw RangeError(Format("Pixel ({0}, {1}) lies outside the picture.", x, y));
    return Pixels[index];
}

bool PixelArtData::IsSquareOf(int side) const
{
    return Width == side && Height == side && std::ssize(Pixels) == std::int64_t{side} * side;
}

bool FrameMaskData::IsActive(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return false;
    const std::int64_t index = x + std::int64_t{y} * Width;
    // Cells may be shorter than Width * Height, and the missing ones count as inactive.
    return index < std::ssize(Cells) && Cells[index];
}

bool FrameMaskData::IsSquareOf(int side) const
{
    return Width == side && Height == side && std::ssize(Cells) == std::int64_t{side} * side;
}

const PixelArtData& PrinterFrameRules::PageArt(const StageArtSpec& art, int page)
{
    if (page < 0 || page >= PageCount(art))
        throw RangeError("page");
    // Pages leaves out the first picture, so page 2 is Pages[1].
    return page == 0 ? art.PixelArt : art.Pages[page - 1];
}

CellPos FloorPipeSpec::Direction(FrameFacing facing)
{
    // UnitSteps must follow the order of the enum. An undefined facing gives a step of zero.
    return IsDefined(facing) ? UnitSteps[static_cast<int>(facing)] : CellPos{};
}

FrameFacing FloorPipeSpec::Opposite(FrameFacing facing)
{
    switch (facing)
    {
    case FrameFacing::Down:
        return FrameFacing::Up;
    case FrameFacing::Up:
        return FrameFacing::Down;
    case FrameFacing::Left:
        return FrameFacing::Right;
    default:
        return FrameFacing::Left;
    }
}

int FloorPipeSpec::TotalCells() const
{
    int total = 0;
    // Saturating keeps a huge total at the limit instead of letting it wrap.
    for (const FloorPipeSegment& segment : Contents)
        total = SaturatingAdd(total, segment.Cells);
    return total;
}

std::optional<std::string> FloorPipeSpec::ContentsError() const
{
    if (Contents.empty())
        return "must define at least one color segment";

    int total = 0;
    for (int i = 0; i < CountOf(Contents); ++i)
    {
        const FloorPipeSegment& segment = Contents[i];
        if (segment.IsNull)
            return Format("segment {0} is null", i);
        if (!PlayableColorRules::IsSupported(segment.Color))
            return Format("segment {0} color {1} is not supported by block sprites", i, segment.Color);
        if (segment.Cells < 1)
            return Format("segment {0} must hold at least 1 cell", i);
        // Only neighbours are compared, so A, B, A is accepted.
        if (i > 0 && Contents[i - 1].Color == segment.Color)
            return Format("segments {0} and {1} repeat color {2} back to back", i - 1, i, segment.Color);
        total = SaturatingAdd(total, segment.Cells);
        // Segments of 10 and 6 cells just fit, 10 and 7 do not.
        if (total > MaxTotalCells)
            return Format("holds more than {0} cells", MaxTotalCells);
    }
    return std::nullopt;
}

PipeSpec FloorPipeSpec::ToPipeSpec() const
{
    const bool isVertical = Inlet == FrameFacing::Down || Inlet == FrameFacing::Up;
    // Inlet points from the pipe to the frame, while Facing names the frame's side, hence the
    // opposite. A pipe at (4, 0) with inlet Up gets Facing Down and AlongCell 4.
    PipeSpec pipe{
        .Id = Id, .TargetArtId = TargetArtId, .Facing = Opposite(Inlet), .AlongCell = isVertical ? Cell.x : Cell.y};
    // A negative count would turn into a huge unsigned size, so it is raised to 0. Two cells of A
    // and one of B become A, A, B with length 3, which PipeArtBuilder then splits into exactly one
    // cell per entry.
    for (const FloorPipeSegment& segment : Contents)
        pipe.Colors.insert(pipe.Colors.end(), std::max(segment.Cells, 0), segment.Color);
    pipe.LengthCells = CountOf(pipe.Colors);
    return pipe;
}
} // namespace Pourwell::Core
