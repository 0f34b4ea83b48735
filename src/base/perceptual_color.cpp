/*
 * Converts colours between screen channels, linear light and OkLab. The way in goes from screen
 * channels to light, then through a matrix and cube roots to OkLab; the way back cubes first and
 * then applies the matrices' inverses. Light stays unclamped on the way back until FromLinear cuts
 * each channel to the screen's range.
 */
#include "base/perceptual_color.h"

#include <algorithm>
#include <cmath>

namespace Pourwell::PerceptualColor
{
namespace
{
// std::pow gives NaN for a negative base with a fractional exponent, so negative light counts as
// 0.
float CubeRoot(float value)
{
    return value > 0.0f ? std::pow(value, 1.0f / 3.0f) : 0.0f;
}
} // namespace

float ToLinear(float channel)
{
    // The straight part keeps the curve from growing too steep near black. A channel of 0.5
    // becomes (0.555 / 1.055)^2.4, about 0.214.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float FromLinear(float channel)
{
    channel = std::max(channel, 0.0f);
    return Clamp01(channel <= 0.0031308f ? 12.92f * channel : 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f);
}

LinearRgb ToLinear(Color color)
{
    return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
}

OkLab ToOkLab(LinearRgb linear)
{
    // Each row sums to 1, so white (1, 1, 1) gives l = m = s = 1, hence lightness 1 and both axes
    // about 0.
    const float l = CubeRoot(0.4122214708f * linear.r + 0.5363325363f * linear.g + 0.0514459929f * linear.b);
    const float m = CubeRoot(0.2119034982f * linear.r + 0.6806995451f * linear.g + 0.1073969566f * linear.b);
    const float s = CubeRoot(0.0883024619f * linear.r + 0.2817188376f * linear.g + 0.6299787005f * linear.b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

OkLab ToOkLab(Color color)
{
    return ToOkLab(ToLinear(color));
}

LinearRgb ToLinear(OkLab color)
{
    const float l = std::pow(color.lightness + 0.3963377774f * color.a + 0.2158037573f * color.b, 3.0f);
    const float m = std::pow(color.lightness - 0.1055613458f * color.a - 0.0638541728f * color.b, 3.0f);
    const float s = std::pow(color.lightness - 0.0894841775f * color.a - 1.2914855480f * color.b, 3.0f);
    return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
            -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
            -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
}
} // namespace Pourwell::PerceptualColor
