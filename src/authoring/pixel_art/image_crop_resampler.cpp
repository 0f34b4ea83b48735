/*
 * Scales a square part of a row-major image to a new square size. Resample checks the buffer, the
 * target and the crop, then splits the crop into target x target blocks with whole-pixel edges.
 * When the image shrinks, each block is averaged; otherwise the block's first pixel is copied.
 */
#include "authoring/pixel_art/image_crop_resampler.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Authoring
{
namespace
{
using Core::CellRect;

// Weights each colour by its alpha, so an invisible pixel adds no tint: opaque red beside green
// with alpha 0 gives pure red with alpha 255 / 2 = 127.
Color32 AverageOf(std::span<const Color32> source, int sourceWidth, CellRect block)
{
    std::int64_t alpha = 0;
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    for (int y = block.y; y < block.y + block.height; ++y)
    {
        for (const Color32 pixel : source.subspan(static_cast<size_t>(y) * sourceWidth + block.x, block.width))
        {
            alpha += pixel.a;
            red += pixel.a * pixel.r;
            green += pixel.a * pixel.g;
            blue += pixel.a * pixel.b;
        }
    }
    // Without any alpha, the divisions below would be by zero.
    if (alpha == 0)
        return {};
    const auto toByte = [](std::int64_t value) { return static_cast<std::uint8_t>(value); };
    return {toByte(red / alpha), toByte(green / alpha), toByte(blue / alpha),
            toByte(alpha / (std::int64_t{block.width} * block.height))};
}
} // namespace

void RequirePixelCount(std::span<const Color32> pixels, int width, int height)
{
    // Negative sides are refused apart, since -2 x -3 would match six pixels. The 64-bit product
    // cannot wrap round to a matching count.
    if (width < 0 || height < 0 || std::int64_t{width} * height != std::ssize(pixels))
        throw ArgumentError(Format("Pixel count {0} != {1}x{2}", pixels.size(), width, height));
}

std::vector<Color32> ImageCropResampler::Resample(std::span<const Color32> source, int sourceWidth, int sourceHeight,
                                                  CellRect crop, int target)
{
    RequirePixelCount(source, sourceWidth, sourceHeight);
    if (target < 1)
        throw RangeError("Target must be positive");
    if (crop.width <= 0 || crop.width != crop.height)
        throw RangeError("Crop must be a non-empty square");
    if (crop.x < 0 || crop.y < 0 || crop.x > sourceWidth - crop.width || crop.y > sourceHeight - crop.height)
        throw RangeError(Format("Crop is outside {0}x{1}", sourceWidth, sourceHeight));

    // Neighbouring blocks share an edge, so they leave no gap: a crop of 5 to 2 has edges 0, 2, 5.
    // A crop of 2 to 4 has edges 0, 0, 1, 1, 2; some blocks are empty, so only their start is
    // used.
    const auto edge = [&](int index) { return static_cast<int>(std::int64_t{crop.width} * index / target); };
    std::vector<Color32> result;
    for (int row = 0; row < target; ++row)
    {
        for (int column = 0; column < target; ++column)
        {
            const CellRect block{crop.x + edge(column), crop.y + edge(row), edge(column + 1) - edge(column),
                                 edge(row + 1) - edge(row)};
            result.push_back(target < crop.width ? AverageOf(source, sourceWidth, block)
                                                 : source[static_cast<size_t>(block.y) * sourceWidth + block.x]);
        }
    }
    return result;
}
} // namespace Pourwell::Authoring
