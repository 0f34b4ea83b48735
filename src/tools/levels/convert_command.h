#pragma once

#include "levels/model/art_specs.h"

namespace Pourwell::Authoring
{
struct ConvertOptions
{
    std::string image;
    std::string output;
    /// A PNG of the result, if wanted.
    std::string preview;
    int size = Core::StageArtSpec::PictureSize;
    /// Empty, or the square's left edge, bottom edge and side.
    std::vector<int> crop;
    /// The names of the colours to use; empty for all.
    std::vector<std::string> colors;
};

/// Writes an image as the pixel art of a level document, and prints how much of each colour it holds.
void RunConvert(const ConvertOptions& options);
} // namespace Pourwell::Authoring
