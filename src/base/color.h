/*
 * Holds a colour in two forms, floats for arithmetic and bytes for storage, and converts between
 * them. Arithmetic on the floats does not clamp, so a product or an unclamped blend may leave the
 * range from 0 to 1. ToBytes brings such values back into range when the colour is stored or
 * written as text.
 */
#pragma once

#include "base/numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pourwell
{
/// One byte a channel, as textures and vertices hold it.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

/// Channels from 0 to 1, with straight alpha.
struct Color
{
    static constexpr float ByteMax = 255.0f;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a colour built from three values needs no alpha.
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Color::Hex(0x27305e).
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f)
    {
        // For 0x27305e, a shift of 16 leaves 0x27, which is 39 and gives about 0.153. The mask
        // drops anything above the low 24 bits.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / ByteMax; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static constexpr Color FromBytes(Color32 bytes)
    {
        return {bytes.r / ByteMax, bytes.g / ByteMax, bytes.b / ByteMax, bytes.a / ByteMax};
    }

    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    // Compares floats exactly, so colours that round to the same bytes can still differ.
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Multiplies red, green and blue, and keeps the alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    Color32 ToBytes() const;
    /// "#RRGGBBAA".
    std::string ToString() const;
};

// A t outside 0 to 1 goes on past the ends: from 0.2 to 0.6 at 1.5 gives 0.8. Alpha is blended
// like the other channels.
constexpr Color LerpUnclamped(Color from, Color to, float t)
{
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
} // namespace Pourwell
