#pragma once

#include "engine/tasks/task.h"

namespace Pourwell::DrawingPreload
{
/// Reads the pictures that the lobby's popups share, one in each frame, and has every shader compiled, so that a
/// popup's first frame costs no more than its others. It ends when all is read; the renderer uploads as it draws.
Task<> RunAsync(std::stop_token cancel);
} // namespace Pourwell::DrawingPreload
