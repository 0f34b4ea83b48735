#pragma once

#include "base/enum.h"
#include "base/ordered_map.h"

#include <vector>

namespace Pourwell::Core
{
/// The colours of diru and containers. Level documents store the numbers.
POURWELL_ENUM(ColorType, None = -1, Green, SvukbRed, Brown, Orange, Yellow, Ivory, Lime, Gray, Sky, Blue, White, Pink,
              Red, Beige, Purple, Lavender, RealGreen, Mauve, DeepOrange, Mint, Emerald, Violet, Cobalt, Stone, Wine,
              Clay, Scarlet, Rose, Cherry, Coral, Cocoa, Taupe, Bronze, Khaki, Mustard, Moss, Sage, Clover, Marine,
              Jade, Midnight, Navy, Azure, Cornflower, Aqua, Grape, Plum, Iris, Amethyst, Mulberry, Fuchsia, Magenta,
              Black, Lichen);

/// The colours are numbered 0 to ColorTypeCount - 1.
inline constexpr int ColorTypeCount = static_cast<int>(ColorType::Lichen) + 1;

/// A number per colour, in the order in which the colours were first counted.
using ColorCounts = OrderedMap<ColorType, int>;

/// Which colours play may use, and the schema that brought each.
class PlayableColorRules
{
public:
    static const std::vector<ColorType>& SupportedColors();
    static bool IsSupported(ColorType color);
    static bool IsBaseColor(ColorType color);
    static bool IsSchemaFiveColor(ColorType color);
    static constexpr bool IsSchemaTenColor(ColorType color)
    {
        return color >= ColorType::Wine && color <= ColorType::Lichen;
    }
    static constexpr bool IsStone(ColorType color) { return color == ColorType::Stone; }
};
} // namespace Pourwell::Core
