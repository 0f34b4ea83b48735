#include "board_view/containers/tray_floor.h"

#include <cmath>

namespace Pourwell::View::TrayFloor
{
namespace
{
/// How much darker a floor is than its diru, in the perceptual lightness that runs from 0 (black) to 1 (white).
constexpr float LightnessStep = 0.2f;
/// Below this lightness a floor is its diru scaled towards black, where a whole step would make every dark floor black.
constexpr float DarkLightness = 0.55f;
/// Raises the share of saturation, so that of two bright colours the less saturated one goes greyer, as it would look.
constexpr float SaturationContrast = 1.5f;
/// The least reach of saturation that a share is taken of, so that a near white or black stays near grey.
constexpr float LeastChromaReach = 0.08f;
constexpr float WidestChroma = 0.5f;
constexpr int ChromaSearchSteps = 24;
constexpr float GamutSlack = 1e-4f;

/// A colour in the perceptual space in which equal distances look equally far apart.
struct Perceptual
{
    float lightness = 0.0f;
    float chroma = 0.0f;
    float hue = 0.0f;
};

struct Linear
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

float ToLinear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float FromLinear(float channel)
{
    channel = std::max(channel, 0.0f);
    return Clamp01(channel <= 0.0031308f ? 12.92f * channel : 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f);
}

Perceptual ToPerceptual(Color color)
{
    const Linear linear{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    const float l = std::cbrt(0.4122214708f * linear.r + 0.5363325363f * linear.g + 0.0514459929f * linear.b);
    const float m = std::cbrt(0.2119034982f * linear.r + 0.6806995451f * linear.g + 0.1073969566f * linear.b);
    const float s = std::cbrt(0.0883024619f * linear.r + 0.2817188376f * linear.g + 0.6299787005f * linear.b);
    const float a = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float b = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s, std::hypot(a, b), std::atan2(b, a)};
}

Linear ToLinear(float lightness, float chroma, float hue)
{
    const float a = chroma * std::cos(hue);
    const float b = chroma * std::sin(hue);
    const float l = std::pow(lightness + 0.3963377774f * a + 0.2158037573f * b, 3.0f);
    const float m = std::pow(lightness - 0.1055613458f * a - 0.0638541728f * b, 3.0f);
    const float s = std::pow(lightness - 0.0894841775f * a - 1.2914855480f * b, 3.0f);
    return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
            -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
            -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
}

bool IsShown(float lightness, float chroma, float hue)
{
    const Linear linear = ToLinear(lightness, chroma, hue);
    return std::min({linear.r, linear.g, linear.b}) >= -GamutSlack &&
           std::max({linear.r, linear.g, linear.b}) <= 1.0f + GamutSlack;
}

/// The most saturated colour of that lightness and hue that the screen can show.
float ChromaReach(float lightness, float hue)
{
    float shown = 0.0f;
    float hidden = WidestChroma;
    for (int step = 0; step < ChromaSearchSteps; ++step)
    {
        const float middle = 0.5f * (shown + hidden);
        if (IsShown(lightness, middle, hue))
            shown = middle;
        else
            hidden = middle;
    }
    return shown;
}

float FloorLightness(float lightness)
{
    if (lightness >= DarkLightness)
        return lightness - LightnessStep;
    return lightness * (1.0f - LightnessStep / DarkLightness);
}
} // namespace

Color Of(Color tint)
{
    const Perceptual diru = ToPerceptual(tint);
    const float share = std::min(1.0f, diru.chroma / std::max(ChromaReach(diru.lightness, diru.hue), LeastChromaReach));
    const float lightness = FloorLightness(diru.lightness);
    const float chroma = std::min(std::pow(share, SaturationContrast) * ChromaReach(lightness, diru.hue), diru.chroma);
    const Linear linear = ToLinear(lightness, chroma, diru.hue);
    return {FromLinear(linear.r), FromLinear(linear.g), FromLinear(linear.b), tint.a};
}
} // namespace Pourwell::View::TrayFloor
