/*
 * Converts colours to and from bytes and hex text.
 */
#include "base/color.h"

#include "base/format.h"

#include <charconv>

namespace Pourwell
{
namespace
{
std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the cast in range: 1.5 gives 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * Color::ByteMax));
}
} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // "#F80" becomes "FF8800" here and "FF8800FF", fully opaque, below.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Parsing must reach the end, so a stray character anywhere is refused. Eight hex digits just
    // fill 32 bits and cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    // The upper 24 bits are the colour and the low byte is the alpha.
    return Hex(rgba >> 8, static_cast<float>(rgba & 0xFFu) / ByteMax);
}

Color32 Color::ToBytes() const
{
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::string Color::ToString() const
{
    const Color32 bytes = ToBytes();
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}
} // namespace Pourwell
