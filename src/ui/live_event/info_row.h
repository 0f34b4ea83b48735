#pragma once

#include "ui/kit/basics.h"

/// A row of a live event's rules: a picture beside a line of text. Every event's rules popup lays its rows out so.
namespace Pourwell::InfoRow
{
/// Of the popup, wide so that a line of the rules reads whole.
inline constexpr float PopupWidth = 1000.0f;
/// Of each row.
inline constexpr float Width = PopupWidth - 120.0f;

/// Fills a row of that width: the picture at its left, and the text in two lines at most, or where the text's own
/// breaks make three, in three shrunk to seven tenths of its size.
Label& Fill(UiRect& row, const std::string& pictureKey, const Kit::Caption& text);
} // namespace Pourwell::InfoRow
