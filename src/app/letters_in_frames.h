#pragma once

#include "engine/tasks/task.h"

#include <cstddef>
#include <stop_token>
#include <string>

namespace Pourwell
{
/// Renders these letters a few at a time within each frame's work budget, so that a screen that shows them later
/// draws them at once.
Task<> RenderLettersInFramesAsync(std::u32string letters, std::size_t lettersPerStep, std::stop_token cancel);
} // namespace Pourwell
