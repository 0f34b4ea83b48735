#pragma once

#include "levels/model/art_specs.h"

namespace Pourwell::Authoring
{
class PixelArtSpeckleFilter
{
public:
    /// A pixel that no neighbour matches takes the colour that all its neighbours, or all but one, share.
    static Core::PixelArtData RemoveIsolatedPixels(const Core::PixelArtData& source);
};
} // namespace Pourwell::Authoring
