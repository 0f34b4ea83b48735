#include "board_view/containers/tray_floor.h"

#include "base/perceptual_color.h"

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
/// The least perceptual distance of a floor from the board's cell, and the step by which a floor too near is darkened.
constexpr float BoardDistance = 0.09f;
constexpr float BoardLightnessStep = 0.01f;

/// A colour in the perceptual space in which equal distances look equally far apart.
struct Perceptual
{
    float lightness = 0.0f;
    float chroma = 0.0f;
    float hue = 0.0f;
};

using PerceptualColor::LinearRgb;

Perceptual ToPerceptual(Color color)
{
    const PerceptualColor::OkLab lab = PerceptualColor::ToOkLab(color);
    return {lab.lightness, std::hypot(lab.a, lab.b), std::atan2(lab.b, lab.a)};
}

LinearRgb ToLinear(float lightness, float chroma, float hue)
{
    return PerceptualColor::ToLinear(PerceptualColor::OkLab{lightness, chroma * std::cos(hue), chroma * std::sin(hue)});
}

bool IsShown(float lightness, float chroma, float hue)
{
    const LinearRgb linear = ToLinear(lightness, chroma, hue);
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

float FloorChroma(float share, float lightness, const Perceptual& diru)
{
    return std::min(std::pow(share, SaturationContrast) * ChromaReach(lightness, diru.hue), diru.chroma);
}

float DistanceFromBoard(float lightness, float chroma, float hue)
{
    const PerceptualColor::OkLab board = PerceptualColor::ToOkLab(BoardCell);
    return std::hypot(lightness - board.lightness, chroma * std::cos(hue) - board.a, chroma * std::sin(hue) - board.b);
}
} // namespace

Color Of(Color tint)
{
    const Perceptual diru = ToPerceptual(tint);
    const float share = std::min(1.0f, diru.chroma / std::max(ChromaReach(diru.lightness, diru.hue), LeastChromaReach));
    float lightness = FloorLightness(diru.lightness);
    float chroma = FloorChroma(share, lightness, diru);
    // A floor the colour of the board's cells would leave the block an outline around an empty cell.
    while (lightness > BoardLightnessStep && DistanceFromBoard(lightness, chroma, diru.hue) < BoardDistance)
    {
        lightness -= BoardLightnessStep;
        chroma = FloorChroma(share, lightness, diru);
    }
    const LinearRgb linear = ToLinear(lightness, chroma, diru.hue);
    using PerceptualColor::FromLinear;
    return {FromLinear(linear.r), FromLinear(linear.g), FromLinear(linear.b), tint.a};
}
} // namespace Pourwell::View::TrayFloor
