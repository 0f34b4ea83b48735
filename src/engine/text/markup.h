#pragma once

#include "engine/text/text_layout.h"

namespace Pourwell
{
/// The characters of a text with the size, colour and style that the format and its markup give them, not yet placed.
/// What is not a known tag stays in the text.
std::vector<TextGlyph> ReadMarkup(std::string_view text, const TextFormat& format);
} // namespace Pourwell
