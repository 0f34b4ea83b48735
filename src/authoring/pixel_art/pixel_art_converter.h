#pragma once

#include "base/color.h"
#include "levels/model/art_specs.h"

#include <span>

namespace Pourwell::Authoring
{
/// Of two entries that are equally near a pixel, the earlier wins.
using Palette = OrderedMap<Core::ColorType, Color32>;

/// A view of an image's pixels, row by row.
struct RgbaImage
{
    std::span<const Color32> Pixels;
    int Width = 0;
    int Height = 0;
};

/// A rectangle of an image, in pixels.
struct RgbaSprite
{
    std::optional<RgbaImage> Texture;
    Rect TextureRect;
};

/// Maps each pixel to the palette colour that looks nearest, or to None when it is transparent enough.
class PixelArtConverter
{
public:
    static constexpr float DefaultAlphaThreshold = 0.1f;
    static constexpr float LightnessWeight = 0.25f;

    static Core::PixelArtData Convert(const RgbaSprite& sprite, const Palette& palette,
                                      float alphaThreshold = DefaultAlphaThreshold);
    static Core::PixelArtData Convert(const RgbaImage& image, const Palette& palette,
                                      float alphaThreshold = DefaultAlphaThreshold);
    static Core::PixelArtData Convert(std::span<const Color32> source, int width, int height, const Palette& palette,
                                      float alphaThreshold = DefaultAlphaThreshold);
};
} // namespace Pourwell::Authoring
