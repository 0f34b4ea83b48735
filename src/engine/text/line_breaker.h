#pragma once

#include "engine/text/text_layout.h"

namespace Pourwell
{
struct TextLine
{
    int first = 0;
    int end = 0;
    /// Without the spaces at which it was broken.
    float width = 0.0f;
    /// The largest on the line; 0 when it is empty.
    float fontSize = 0.0f;
    /// It ends inside a word that is wider than a line.
    bool splitsWord = false;
};

/// Breaks glyphs, whose boxes have their widths, into lines: at line feeds, after spaces and hyphens, and between
/// Japanese or Chinese characters. There is always at least one line.
std::vector<TextLine> BreakLines(std::span<const TextGlyph> glyphs, float maxWidth);
} // namespace Pourwell
