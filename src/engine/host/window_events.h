#pragma once

#include "base/vectors.h"

union SDL_Event;

/// Turns the window system's events into the engine's. Touches arrive as the mouse.
namespace Pourwell::WindowEvents
{
/// The window's size is in the units of its mouse positions, which on a dense display are not pixels.
void ForwardInput(const SDL_Event& event, Vec2Int windowSize);
/// The app starts focused, so a loss counts only once the window has had the focus.
void ForwardLifecycle(const SDL_Event& event, bool& hasHadFocus);
} // namespace Pourwell::WindowEvents
