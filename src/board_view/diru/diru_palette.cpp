/*
 * Turns a ColorType and a shade number into a colour by looking it up in one table, with a row for
 * each type and a column for each shade. The table is filled from the base colours on the first
 * call of Shades and is read-only afterwards. Resolve takes its colour from the row that Shades
 * returns, so drawing one grain or a whole run of them gives the same result.
 */
#include "board_view/diru/diru_palette.h"

#include <array>

namespace Pourwell::View::DiruPalette
{
using Core::ColorType;

namespace
{
// The column of shade 0. A signed byte runs from -128 to 127, and adding 128 maps it onto the
// columns 0 to 255.
constexpr int BaseShadeIndex = ShadeCount / 2;
// A share of the base colour, not a fixed amount. Shade 10 gives the factor 1.3, and from shade
// -34 down the factor is below 0, so the colour is black.
constexpr float BrightnessPerShade = 0.03f;
constexpr std::uint8_t Opaque = 255;

// One type at shade 0. It has no alpha, since every shade made from it is opaque.
struct BaseColor
{
    ColorType type;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Green is a charcoal and Gray a light blue: levels store these numbers, so the names stay.
constexpr std::array Palette{
    BaseColor{ColorType::Green, 74, 79, 77},         BaseColor{ColorType::SvukbRed, 210, 25, 55},
    BaseColor{ColorType::Brown, 99, 53, 47},         BaseColor{ColorType::Orange, 246, 156, 58},
    BaseColor{ColorType::Yellow, 255, 230, 63},      BaseColor{ColorType::Ivory, 255, 238, 174},
    BaseColor{ColorType::Lime, 188, 237, 19},        BaseColor{ColorType::Gray, 161, 189, 211},
    BaseColor{ColorType::Sky, 80, 166, 225},         BaseColor{ColorType::Blue, 83, 84, 186},
    BaseColor{ColorType::White, 250, 254, 255},      BaseColor{ColorType::Pink, 255, 126, 200},
    BaseColor{ColorType::Red, 247, 110, 117},        BaseColor{ColorType::Beige, 232, 215, 187},
    BaseColor{ColorType::Purple, 214, 138, 250},     BaseColor{ColorType::Lavender, 233, 214, 255},
    BaseColor{ColorType::RealGreen, 77, 140, 38},    BaseColor{ColorType::Mauve, 226, 218, 229},
    BaseColor{ColorType::DeepOrange, 255, 134, 0},   BaseColor{ColorType::Mint, 60, 212, 199},
    BaseColor{ColorType::Emerald, 88, 182, 88},      BaseColor{ColorType::Violet, 92, 40, 137},
    BaseColor{ColorType::Cobalt, 17, 41, 220},       BaseColor{ColorType::Wine, 183, 32, 82},
    BaseColor{ColorType::Clay, 148, 105, 101},       BaseColor{ColorType::Scarlet, 255, 4, 4},
    BaseColor{ColorType::Rose, 194, 109, 143},       BaseColor{ColorType::Cherry, 255, 51, 102},
    BaseColor{ColorType::Coral, 247, 148, 158},      BaseColor{ColorType::Cocoa, 102, 53, 41},
    BaseColor{ColorType::Taupe, 194, 161, 147},      BaseColor{ColorType::Bronze, 66, 42, 1},
    BaseColor{ColorType::Khaki, 94, 86, 42},         BaseColor{ColorType::Mustard, 156, 128, 19},
    BaseColor{ColorType::Moss, 111, 138, 3},         BaseColor{ColorType::Sage, 129, 156, 112},
    BaseColor{ColorType::Clover, 35, 214, 35},       BaseColor{ColorType::Marine, 35, 106, 110},
    BaseColor{ColorType::Jade, 7, 148, 115},         BaseColor{ColorType::Midnight, 1, 1, 66},
    BaseColor{ColorType::Navy, 2, 62, 107},          BaseColor{ColorType::Azure, 14, 129, 178},
    BaseColor{ColorType::Cornflower, 113, 149, 253}, BaseColor{ColorType::Aqua, 89, 210, 255},
    BaseColor{ColorType::Grape, 66, 3, 173},         BaseColor{ColorType::Plum, 94, 66, 110},
    BaseColor{ColorType::Iris, 157, 27, 249},        BaseColor{ColorType::Amethyst, 201, 40, 233},
    BaseColor{ColorType::Mulberry, 66, 1, 36},       BaseColor{ColorType::Fuchsia, 163, 3, 142},
    BaseColor{ColorType::Magenta, 233, 45, 201},     BaseColor{ColorType::Black, 43, 43, 43},
    BaseColor{ColorType::Lichen, 102, 117, 101},
};

using ShadeTable = std::array<std::array<Color32, ShadeCount>, Core::ColorTypeCount>;

// Each channel is clamped by itself: 210 at factor 1.06 gives 223, but at 1.3 it would be 273 and
// stops at 255. Without the clamp the cast to a byte would wrap 273 round to 17.
std::uint8_t ScaleChannel(std::uint8_t channel, float factor)
{
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel / Color::ByteMax * factor) * Color::ByteMax));
}

ShadeTable BuildShadeColors()
{
    // The braces zero the table, so a type with no entry in Palette keeps a row of zeros, alpha
    // included.
    ShadeTable table{};
    for (const BaseColor& base : Palette)
    {
        for (int index = 0; index < ShadeCount; ++index)
        {
            const float factor = static_cast<float>(index - BaseShadeIndex) * BrightnessPerShade + 1.0f;
            // The number of the type is its row, so the order of Palette does not matter, but
            // every type in it must be below ColorTypeCount.
            table[static_cast<size_t>(base.type)][index] = {ScaleChannel(base.red, factor),
                                                            ScaleChannel(base.green, factor),
                                                            ScaleChannel(base.blue, factor), Opaque};
        }
    }
    return table;
}
} // namespace

Color32 Resolve(ColorType type, int shade)
{
    // ShadeIndex wraps: shade 256 is the base colour again, and 200 counts as -56, which is column
    // 72.
    return Shades(type)[ShadeIndex(shade)];
}

std::span<const Color32, ShadeCount> Shades(ColorType type)
{
    // Built once, even if several threads ask first at the same time. Being static, it outlives
    // the call, so callers may keep the span.
    static const ShadeTable ShadeColors = BuildShadeColors();
    static const std::array<Color32, ShadeCount> None{};
    const auto row = static_cast<size_t>(type);
    // A negative type would become a huge row number here, so one comparison guards both ends of
    // the table.
    return row < ShadeColors.size() ? std::span(ShadeColors[row]) : std::span(None);
}
} // namespace Pourwell::View::DiruPalette
