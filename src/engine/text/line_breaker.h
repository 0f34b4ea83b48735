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
    /// It ends inside a word, or a Japanese phrase, that is wider than a line.
    bool splitsWord = false;
};

/// Breaks glyphs, whose boxes have their widths, into lines: at line feeds, after spaces and hyphens, and in Japanese
/// or Chinese between phrases (after punctuation, and where a run of kanji, katakana or Latin follows hiragana). A
/// phrase wider than a line is broken between its words, else between any two of its characters, but never before
/// closing punctuation, small kana or the long vowel mark, nor after an opening bracket. There is always at least
/// one line.
std::vector<TextLine> BreakLines(std::span<const TextGlyph> glyphs, float maxWidth);
} // namespace Pourwell
