#include "authoring/pixel_art/pixel_art_converter.h"

#include "authoring/pixel_art/image_crop_resampler.h"
#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Authoring
{
namespace
{
using Core::ColorType;
using Core::PixelArtData;

struct OkLab
{
    float lightness;
    float a;
    float b;
};

using LabPalette = std::vector<std::pair<ColorType, OkLab>>;

float ToLinear(std::uint8_t channel)
{
    const float value = channel / Color::ByteMax;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float CubeRoot(float value)
{
    return value > 0.0f ? std::pow(value, 1.0f / 3.0f) : 0.0f;
}

OkLab ToOkLab(Color32 color)
{
    const float red = ToLinear(color.r);
    const float green = ToLinear(color.g);
    const float blue = ToLinear(color.b);
    const float l = CubeRoot(0.4122214708f * red + 0.5363325363f * green + 0.0514459929f * blue);
    const float m = CubeRoot(0.2119034982f * red + 0.6806995451f * green + 0.1073969566f * blue);
    const float s = CubeRoot(0.0883024619f * red + 0.2817188376f * green + 0.6299787005f * blue);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

float DistanceBetween(OkLab first, OkLab second)
{
    const auto square = [](float value) { return value * value; };
    return PixelArtConverter::LightnessWeight * square(first.lightness - second.lightness) +
           square(first.a - second.a) + square(first.b - second.b);
}

ColorType NearestEntry(const LabPalette& palette, OkLab color)
{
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
    if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.x > texture.Width - area.width ||
        area.y > texture.Height - area.height)
        throw RangeError(Format("Sprite is outside {0}x{1}", texture.Width, texture.Height));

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
