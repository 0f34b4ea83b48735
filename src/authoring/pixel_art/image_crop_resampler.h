#pragma once

#include "base/color.h"
#include "levels/model/cell_pos.h"

#include <span>

namespace Pourwell::Authoring
{
/// Throws ArgumentError unless the pixels fill an image of that size.
void RequirePixelCount(std::span<const Color32> pixels, int width, int height);

class ImageCropResampler
{
public:
    /// Cuts a square out of an image and brings it to target x target pixels: by nearest neighbour when it grows, and
    /// by an alpha-weighted box average when it shrinks.
    static std::vector<Color32> Resample(std::span<const Color32> source, int sourceWidth, int sourceHeight,
                                         Core::CellRect crop, int target);
};
} // namespace Pourwell::Authoring
