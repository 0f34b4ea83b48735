#pragma once

#include "levels/model/level_data.h"

/// Brings an art's source picture to the size of its frame, one pixel per grain.
namespace Pourwell::Core::PixelArtScaler
{
inline constexpr int CanonicalSize = StageArtSpec::PictureSize;
inline constexpr int MinDisplaySize = StageArtSpec::MinDisplaySize;
inline constexpr int MaxDisplaySize = StageArtSpec::MaxDisplaySize;

/// Nearest-neighbour sampling; displaySize is the frame's side in cells.
PixelArtData Scale(const PixelArtData& source, int displaySize);
} // namespace Pourwell::Core::PixelArtScaler
