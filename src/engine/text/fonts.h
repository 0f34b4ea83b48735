#pragma once

#include "base/vectors.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The game's typeface, its fallback and a font of symbols, opened when first needed. Lengths are in ems.
namespace Pourwell::Fonts
{
/// The font of a character that draws nothing.
constexpr int None = -1;
constexpr int Primary = 0;
constexpr int Fallback = 1;
/// Pictographs that neither of the others has, as the emoji that players write, drawn in one colour as letters are.
constexpr int Symbols = 2;

struct ShapedCharacter
{
    int font = None;
    unsigned shape = 0;
    float advance = 0.0f;
    Vec2 offset;
};

/// How much of each pixel a glyph covers, bottom row first.
struct Coverage
{
    Vec2Int size;
    /// Of the lower left pixel, from the pen.
    Vec2Int corner;
    std::vector<std::uint8_t> pixels;
};

/// One result for each character, kerned.
std::vector<ShapedCharacter> Shape(std::u32string_view text);
Coverage Rasterize(int font, unsigned shape, int pixelsPerEm);
} // namespace Pourwell::Fonts
