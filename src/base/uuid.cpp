/*
 * Random bytes get the version and variant bits stamped in and are written out as hex; the
 * hyphenated form is made from the compact one, and the check accepts both.
 */
#include "base/uuid.h"

#include "base/encoding.h"
#include "base/hashes.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
constexpr std::string_view Pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::size_t ByteCount = 16;
constexpr std::size_t VersionByte = 6;
constexpr std::size_t VariantByte = 8;

bool IsHexDigit(char character)
{
    return std::isxdigit(static_cast<unsigned char>(character)) != 0;
}
} // namespace

std::string NewUuid()
{
    std::string text = NewCompactUuid();
    // The pattern's hyphens are visited from the left, at 8, 13, 18 and 23, so each position
    // already counts the hyphens inserted before it.
    for (std::size_t at = Pattern.find('-'); at != std::string_view::npos; at = Pattern.find('-', at + 1))
        text.insert(at, 1, '-');
    return text;
}

std::string NewCompactUuid()
{
    Bytes bytes = SecureRandomBytes(ByteCount);
    bytes[VersionByte] = (bytes[VersionByte] & 0x0F) | 0x40;
    bytes[VariantByte] = (bytes[VariantByte] & 0x3F) | 0x80;
    return ToHex(bytes);
}

bool IsUuid(std::string_view text)
{
    if (text.size() == 2 * ByteCount)
        return std::ranges::all_of(text, IsHexDigit);
    // The comparison also fails on any length other than the pattern's 36.
    const auto fits = [](char character, char slot) { return slot == '-' ? character == '-' : IsHexDigit(character); };
    return std::ranges::equal(text, Pattern, fits);
}
} // namespace Pourwell
