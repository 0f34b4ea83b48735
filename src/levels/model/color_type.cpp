/*
 * Splits the playable colours into two fixed lists and one range of the enum, and answers
 * membership by searching them. The supported list joins the three groups in that order; Brown,
 * Ivory, RealGreen and Stone belong to none of them.
 */
#include "levels/model/color_type.h"

#include <algorithm>
#include <array>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;

constexpr std::array BaseColors{Red, Blue, Yellow, Green, Lime, Orange, Pink, Purple, Sky, White};
constexpr std::array SchemaFiveColors{Mauve,   DeepOrange, Gray,   Lavender, Mint,
                                      Emerald, Violet,     Cobalt, SvukbRed, Beige};

std::vector<ColorType> ListSupportedColors()
{
    std::vector<ColorType> colors(BaseColors.begin(), BaseColors.end());
    colors.insert(colors.end(), SchemaFiveColors.begin(), SchemaFiveColors.end());
    // The last group is tested by enum order, from Wine to Lichen, so a colour inserted between
    // those two becomes supported without a change here.
    std::ranges::copy_if(EnumValues<ColorType>(), std::back_inserter(colors), PlayableColorRules::IsSchemaTenColor);
    return colors;
}
} // namespace

const std::vector<ColorType>& PlayableColorRules::SupportedColors()
{
    static const std::vector<ColorType> colors = ListSupportedColors();
    return colors;
}

bool PlayableColorRules::IsSupported(ColorType color)
{
    return IsBaseColor(color) || IsSchemaFiveColor(color) || IsSchemaTenColor(color);
}

bool PlayableColorRules::IsBaseColor(ColorType color)
{
    return std::ranges::find(BaseColors, color) != BaseColors.end();
}

bool PlayableColorRules::IsSchemaFiveColor(ColorType color)
{
    return std::ranges::find(SchemaFiveColors, color) != SchemaFiveColors.end();
}
} // namespace Pourwell::Core
