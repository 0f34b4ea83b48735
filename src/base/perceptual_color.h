#pragma once

#include "base/color.h"

/// Colours in the screen's light and in the perceptual space in which equal distances look equally far apart.
namespace Pourwell::PerceptualColor
{
/// The screen's red, green and blue as light, before the screen's curve: 0 to 1 inside what the screen can show.
struct LinearRgb
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

/// Lightness from 0 (black) to 1 (white), and two opposing axes: green to red, and blue to yellow.
struct OkLab
{
    float lightness = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
};

/// One channel of a screen colour as light, and back; the way back clamps to what the screen can show.
float ToLinear(float channel);
float FromLinear(float channel);

LinearRgb ToLinear(Color color);
OkLab ToOkLab(LinearRgb linear);
OkLab ToOkLab(Color color);
/// May lie outside 0 to 1, where the colour is one that the screen cannot show.
LinearRgb ToLinear(OkLab color);
} // namespace Pourwell::PerceptualColor
