#pragma once

#include "base/color.h"

#include <span>
#include <vector>

namespace Pourwell
{
/// A picture in memory, with straight alpha. Row 0 is the bottom row.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Throws RangeError outside the picture.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};
} // namespace Pourwell
