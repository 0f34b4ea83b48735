/*
 * Resamples a square source picture to the pixel size of its frame, after checking both the
 * picture and the requested size.
 */
#include "simulation/frames/pixel_art_scaler.h"

#include "base/errors.h"
#include "base/format.h"
#include "levels/model/game_config.h"

namespace Pourwell::Core
{
PixelArtData PixelArtScaler::Scale(const PixelArtData& source, int displaySize)
{
    if (!source.IsSquareOf(CanonicalSize))
        throw ArgumentError(Format("Pixel art source must be exactly {0}x{1}", CanonicalSize, CanonicalSize));
    if (displaySize < MinDisplaySize || displaySize > MaxDisplaySize)
        throw RangeError(Format("Display size must be between {0} and {1}", MinDisplaySize, MaxDisplaySize));

    const int size = GameConfig::GrainsPerCell * displaySize;
    std::vector<ColorType> pixels;
    pixels.reserve(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
    {
        // Each division truncates before the row is multiplied by the source width, so both
        // coordinates stay whole source pixels. Scaling 4 pixels to 8, x = 5 would read column 5 *
        // 4 / 8 = 2.
        for (int x = 0; x < size; ++x)
            pixels.push_back(source.Pixels[x * CanonicalSize / size + y * CanonicalSize / size * CanonicalSize]);
    }
    return {size, size, std::move(pixels)};
}
} // namespace Pourwell::Core
