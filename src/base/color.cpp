#include "base/color.h"

#include "base/format.h"

#include <charconv>

namespace Pourwell
{
namespace
{
constexpr float HueSectors = 6.0f;

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * Color::ByteMax));
}
} // namespace

Color Color::FromHsv(Hsv hsv)
{
    const auto channel = [hsv](float sectorOffset) {
        const float sector = Repeat(sectorOffset + hsv.hue * HueSectors, HueSectors);
        return hsv.value * (1.0f - hsv.saturation * Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Hex(rgba >> 8, static_cast<float>(rgba & 0xFFu) / ByteMax);
}

Color32 Color::ToBytes() const
{
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Hsv Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0.0f)
        return {0.0f, 0.0f, value};
    float sector = 4.0f + (r - g) / chroma;
    if (value == r)
        sector = (g - b) / chroma;
    else if (value == g)
        sector = 2.0f + (b - r) / chroma;
    return {Repeat(sector / HueSectors, 1.0f), chroma / value, value};
}

std::string Color::ToString() const
{
    const Color32 bytes = ToBytes();
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}
} // namespace Pourwell
