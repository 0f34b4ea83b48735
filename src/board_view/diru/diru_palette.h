#pragma once

#include "base/color.h"
#include "levels/model/color_type.h"

#include <span>

/// The colour of every grain: a base colour for each ColorType, in 256 shades.
namespace Pourwell::View::DiruPalette
{
inline constexpr int ShadeCount = 256;

/// Only the low byte of the shade counts, with its sign; 0 is the base colour. Stone and None are all zero.
Color32 Resolve(Core::ColorType type, int shade = 0);
/// Every shade of one type, for drawing many grains: Resolve(type, shade) is the entry at ShadeIndex(shade).
std::span<const Color32, ShadeCount> Shades(Core::ColorType type);

inline size_t ShadeIndex(int shade)
{
    return static_cast<size_t>(static_cast<std::int8_t>(shade) + ShadeCount / 2);
}

/// Grains that lie or fly together mostly share a colour: the shades of the last colour asked for stay at hand.
class ShadesAtHand
{
public:
    /// As Resolve.
    Color32 Of(Core::ColorType type, int shade)
    {
        if (type != _type)
        {
            _type = type;
            _shades = Shades(type);
        }
        return _shades[ShadeIndex(shade)];
    }

private:
    Core::ColorType _type = Core::ColorType::None;
    std::span<const Color32, ShadeCount> _shades = Shades(Core::ColorType::None);
};
} // namespace Pourwell::View::DiruPalette
