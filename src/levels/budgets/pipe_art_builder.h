#pragma once

#include "levels/model/art_specs.h"

namespace Pourwell::Core
{
/// A pipe is filled like a small frame, from a picture one cell wide.
class PipeArtBuilder
{
public:
    /// The colours share the length evenly, the first one at row 0. Throws InvalidLevelException.
    static PixelArtData Build(const PipeSpec& pipe);
};
} // namespace Pourwell::Core
