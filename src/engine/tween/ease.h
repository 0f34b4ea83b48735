#pragma once

#include "base/enum.h"
#include "base/vectors.h"

#include <vector>

namespace Pourwell
{
POURWELL_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

/// The shape of the back eases (overshoot) and the elastic ones (overshoot as amplitude, and period).
struct EaseShape
{
    float overshoot = 1.70158f;
    float period = 0.3f;
};

/// The eased progress at t from 0 to 1.
float Evaluate(Ease ease, float t, EaseShape shape = {});

/// A smooth curve through keys of (time, value), in time order. It is level at each key, and flat beyond its ends.
struct Curve
{
    std::vector<Vec2> keys;

    float operator()(float time) const;
};
} // namespace Pourwell
