#include "engine/text/line_breaker.h"

#include "base/strings.h"

namespace Pourwell
{
namespace
{
constexpr char32_t NoBreakSpace = U'\u00A0';
constexpr std::u32string_view NeverFirst = U"、。，．・：；！？）」』】ーぁぃぅぇぉっゃゅょァィゥェォッャュョ…,.!?)";
constexpr std::u32string_view NeverLast = U"（「『【(";

bool IsBreakingSpace(char32_t character)
{
    return character != NoBreakSpace && IsWhiteSpace(character);
}

/// Kana, ideographs and full-width forms. Korean is written with spaces and breaks at them.
bool IsWrittenWithoutSpaces(char32_t character)
{
    return (character >= U'\u3001' && character <= U'\u30FF') || (character >= U'\u3400' && character <= U'\u9FFF') ||
           (character >= U'\uFF01' && character <= U'\uFF9F');
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (IsBreakingSpace(before))
        return true;
    if (NeverFirst.find(after) != std::u32string_view::npos || NeverLast.find(before) != std::u32string_view::npos)
        return false;
    return (before == U'-' && after >= U'A') || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

TextLine TakeLine(std::span<const TextGlyph> glyphs, int first, float maxWidth)
{
    TextLine line{.first = first, .end = first};
    std::optional<TextLine> atLastBreak;
    float pen = 0.0f;
    while (line.end < CountOf(glyphs))
    {
        const TextGlyph& glyph = glyphs[line.end];
        const bool isSpace = IsBreakingSpace(glyph.character);
        if (!isSpace && line.width > 0.0f)
        {
            if (MayBreakBetween(glyphs[line.end - 1].character, glyph.character))
                atLastBreak = line;
            line.splitsWord = pen + glyph.box.width > maxWidth;
            if (line.splitsWord)
                return atLastBreak.value_or(line);
        }
        ++line.end;
        pen += glyph.box.width;
        line.fontSize = std::max(line.fontSize, glyph.fontSize);
        if (glyph.character == U'\n')
            break;
        if (!isSpace)
            line.width = pen;
    }
    return line;
}
} // namespace

std::vector<TextLine> BreakLines(std::span<const TextGlyph> glyphs, float maxWidth)
{
    std::vector<TextLine> lines{TakeLine(glyphs, 0, maxWidth)};
    while (lines.back().end < CountOf(glyphs))
        lines.push_back(TakeLine(glyphs, lines.back().end, maxWidth));
    if (!glyphs.empty() && glyphs.back().character == U'\n')
        lines.push_back({.first = CountOf(glyphs), .end = CountOf(glyphs)});
    return lines;
}
} // namespace Pourwell
