/*
 * Replaces stray single pixels by comparing each with the pixels around it, diagonals included. It
 * reads from the source and writes to a new grid, so one replacement never affects the next.
 */
#include "authoring/pixel_art/pixel_art_speckle_filter.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
ColorType FilteredColorAt(const PixelArtData& source, int x, int y)
{
    const ColorType own = source.GetPixel(x, y);
    ColorCounts counts;
    int neighbours = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, source.Height - 1); ++row)
    {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, source.Width - 1); ++column)
        {
            if (column == x && row == y)
                continue;
            const ColorType color = source.GetPixel(column, row);
            if (color == own)
                return own;
            ++counts[color];
            ++neighbours;
        }
    }
    // Happens in a 1x1 image, where there would be no largest count to read.
    if (neighbours == 0)
        return own;
    const auto [majority, count] = *std::ranges::max_element(counts, {}, &ColorCounts::value_type::second);
    // Of eight neighbours seven must agree, in a corner two of three. None counts like any other
    // colour, so a lone pixel on an empty ground disappears.
    return count >= neighbours - 1 ? majority : own;
}
} // namespace

PixelArtData PixelArtSpeckleFilter::RemoveIsolatedPixels(const PixelArtData& source)
{
    PixelArtData result{source.Width, source.Height, {}};
    for (const CellPos pixel : CellRect{0, 0, source.Width, source.Height}.Cells())
        result.Pixels.push_back(FilteredColorAt(source, pixel.x, pixel.y));
    return result;
}
} // namespace Pourwell::Authoring
