/*
 * Turns image pixels into a grid of palette colours by the nearest match in OkLab. The sprite
 * overload first cuts its rectangle out of the texture; it and the image overload both end in the
 * span overload, which does the matching. That one converts the palette once, before it goes
 * through the pixels.
 */
#include "authoring/pixel_art/pixel_art_converter.h"

#include "authoring/pixel_art/image_crop_resampler.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/perceptual_color.h"

namespace Pourwell::Authoring
{
namespace
{
using Core::ColorType;
using Core::PixelArtData;

using PerceptualColor::OkLab;
using LabPalette = std::vector<std::pair<ColorType, OkLab>>;

OkLab ToOkLab(Color32 color)
{
    return PerceptualColor::ToOkLab(
        Color{color.r / Color::ByteMax, color.g / Color::ByteMax, color.b / Color::ByteMax, color.a / Color::ByteMax});
}

// The square of the distance, which ranks entries just as well without a root. Lightness counts a
// quarter: a gap of 0.2 in it adds 0.25 * 0.04 = 0.01, as much as a gap of 0.1 in a or b.
float DistanceBetween(OkLab first, OkLab second)
{
    const auto square = [](float value) { return value * value; };
    return PixelArtConverter::LightnessWeight * square(first.lightness - second.lightness) +
           square(first.a - second.a) + square(first.b - second.b);
}

ColorType NearestEntry(const LabPalette& palette, OkLab color)
{
    // The minimum is the first of equal ones, which makes the palette's order the tie-break. The
    // palette must not be empty; Convert checks that.
    const auto distance = [color](const auto& entry) { return DistanceBetween(entry.second, color); };
    return std::ranges::min(palette, {}, distance).first;
}
} // namespace

PixelArtData PixelArtConverter::Convert(const RgbaSprite& sprite, const Palette& palette, float alphaThreshold)
{
    if (!sprite.Texture)
        throw InvalidOperationError("Sprite has no texture.");
    const RgbaImage& texture = *sprite.Texture;
    RequirePixelCount(texture.Pixels, texture.Width, texture.Height);

    const Rect& exact = sprite.TextureRect;
    const Core::CellRect area{RoundToInt(exact.x), RoundToInt(exact.y), RoundToInt(exact.width),
                              RoundToInt(exact.height)};
    // Negative values are caught first, so the subtractions cannot overflow.
    if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.x > texture.Width - area.width ||
        area.y > texture.Height - area.height)
        throw RangeError(Format("Sprite is outside {0}x{1}", texture.Width, texture.Height));

    // The rows of a sprite narrower than its texture do not lie end to end, so they are gathered
    // here. Convert reads them row by row, which relies on Cells() going in that order.
    std::vector<Color32> pixels;
    for (const Core::CellPos cell : area.Cells())
        pixels.push_back(texture.Pixels[static_cast<size_t>(cell.y) * texture.Width + cell.x]);
    return Convert(pixels, area.width, area.height, palette, alphaThreshold);
}

PixelArtData PixelArtConverter::Convert(const RgbaImage& image, const Palette& palette, float alphaThreshold)
{
    return Convert(image.Pixels, image.Width, image.Height, palette, alphaThreshold);
}

PixelArtData PixelArtConverter::Convert(std::span<const Color32> source, int width, int height, const Palette& palette,
                                        float alphaThreshold)
{
    RequirePixelCount(source, width, height);
    LabPalette entries;
    for (const auto& [color, rgba] : palette)
        entries.emplace_back(color, ToOkLab(rgba));
    if (entries.empty())
        throw ArgumentError("Palette is empty");

    PixelArtData art{width, height, {}};
    for (size_t index = 0; index < source.size(); ++index)
    {
        const Color32 pixel = source[index];
        // A run of equal pixels is matched once; the result depends on nothing but the pixel, so
        // it can be repeated, None included. At the default threshold, alpha 25 (0.098) gives None
        // and 26 (0.102) gets a colour.
        if (index > 0 && pixel == source[index - 1])
            art.Pixels.push_back(art.Pixels.back());
        else if (pixel.a / Color::ByteMax <= alphaThreshold)
            art.Pixels.push_back(ColorType::None);
        else
            art.Pixels.push_back(NearestEntry(entries, ToOkLab(pixel)));
    }
    return art;
}
} // namespace Pourwell::Authoring
