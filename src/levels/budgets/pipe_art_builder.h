#pragma once

#include "levels/model/art_specs.h"

namespace Pourwell::Core::PipeArtBuilder
{
/// The picture of a pipe's diru, one cell wide: its colours in even runs from the bottom up. Throws
/// InvalidLevelException.
PixelArtData Build(const PipeSpec& pipe);
} // namespace Pourwell::Core::PipeArtBuilder
