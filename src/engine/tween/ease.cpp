/*
 * Turns linear progress into eased progress, and a time into a value along keys. Evaluate splits
 * the enumerator into a family and a form by division, so the order in ease.h must match Family.
 * EaseIn holds the formula of each family, and the out and in-out forms are mirrored from it.
 */
#include "engine/tween/ease.h"

namespace Pourwell
{
namespace
{
/// After Linear, the enumerators come in threes: in, out, and in-out of each family.
enum class Family
{
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    Expo,
    Circ,
    Elastic,
    Back,
    Bounce
};

constexpr int FormsPerFamily = 3;
constexpr float InOutOvershootFactor = 1.525f;
constexpr float InOutPeriodFactor = 1.5f;

float BounceOut(float t)
{
    // Gravity is Span squared, so the first arc reaches 1 at t = 1 / Span, and each later arc
    // starts from 1 again and dips to its low.
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float middle, float low) { return Gravity * (t - middle / Span) * (t - middle / Span) + low; };
    if (t < 1.0f / Span)
        return arc(0.0f, 0.0f);
    if (t < 2.0f / Span)
        return arc(1.5f, 0.75f);
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float ElasticIn(float t, EaseShape shape)
{
    // An amplitude below 1 would put asin out of its range. The phase makes the result exactly 1
    // at t = 1.
    const float amplitude = std::max(1.0f, shape.overshoot);
    const float phase = std::asin(1.0f / amplitude);
    return -amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f) * 2.0f * Pi / shape.period - phase);
}

float EaseIn(Family family, float t, EaseShape shape)
{
    switch (family)
    {
    case Family::Sine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10.0f * (t - 1.0f));
    case Family::Circ:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Family::Elastic:
        return ElasticIn(t, shape);
    case Family::Back:
        return t * t * ((shape.overshoot + 1.0f) * t - shape.overshoot);
    case Family::Bounce:
        return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}
} // namespace

float Evaluate(Ease ease, float t, EaseShape shape)
{
    // The formulas miss the ends slightly: Expo would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f)
        return Clamp01(t);

    // OutCubic has index 7: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / FormsPerFamily);
    if (index % FormsPerFamily == 0)
        return EaseIn(family, t, shape);
    if (index % FormsPerFamily == 1)
        return 1.0f - EaseIn(family, 1.0f - t, shape);

    shape.overshoot *= family == Family::Back ? InOutOvershootFactor : 1.0f;
    shape.period *= InOutPeriodFactor;
    return t < 0.5f ? 0.5f * EaseIn(family, 2.0f * t, shape) : 1.0f - 0.5f * EaseIn(family, 2.0f - 2.0f * t, shape);
}

float Curve::operator()(float time) const
{
    if (keys.empty())
        return time;
    // Finds the first key later than the time, so previous.x < next->x holds even when keys share
    // a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().y : keys.back().y;
    const Vec2 previous = *std::prev(next);
    return SmoothStep(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}
} // namespace Pourwell
