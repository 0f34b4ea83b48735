#pragma once

#include "base/vectors.h"

/// The surface that the game draws on, in pixels, with the origin at its lower left corner.
namespace Pourwell::Screen
{
int Width();
int Height();
Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// For the window and for tests. The safe area becomes the whole surface.
void SetSize(int width, int height);
void SetSafeArea(const Rect& area);
} // namespace Pourwell::Screen
