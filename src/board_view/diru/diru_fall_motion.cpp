/*
 * Works out where a grain is at a given time, from a fall under constant gravity and a sideways
 * drift that both end at its landing.
 */
#include "board_view/diru/diru_fall_motion.h"

#include "base/numbers.h"

namespace Pourwell::View::DiruFallMotion
{
namespace
{
// Positive left of the centre line and negative right of it, so that a drift of the same sign
// leads inwards.
float TexelsToCenterLine(int x, int width)
{
    return static_cast<float>(width) / 2.0f - (static_cast<float>(x) + 0.5f);
}
} // namespace

float FallTime(float distance, float gravity)
{
    return std::sqrt(2.0f * std::max(distance, 0.0f) / gravity);
}

float InOffset()
{
    return FallTime(1.0f + Margin, InGravity);
}

float InDuration()
{
    return InOffset() + InSpread + InPour + InJitter;
}

// Every landing waits for InOffset, the fall of row 0, so that no grain starts before time 0. In a
// 10 by 10 picture, x = 0, y = 5 and no jitter give about 0.443 + 0.14 + 0.144 = 0.727 seconds.
float InLanding(int x, int y, int width, int height, float jitter)
{
    const float up = static_cast<float>(y) / static_cast<float>(height);
    const float out = std::abs(TexelsToCenterLine(x, width)) / (static_cast<float>(width) / 2.0f);
    return InOffset() + up * InSpread + out * InPour + jitter * InJitter;
}

float InDistance(int y, int height)
{
    return static_cast<float>(height - y) / static_cast<float>(height) + Margin;
}

float InRowF(int y, int height, float distance, float start, float fallTime, float time)
{
    const float falling = std::max(0.0f, time - start);
    const float left = falling >= fallTime ? 0.0f : distance - InGravity / 2.0f * falling * falling;
    return static_cast<float>(y) + left * static_cast<float>(height);
}

float InDrift(int x, int width, float scatter)
{
    return TexelsToCenterLine(x, width) * DriftToward * scatter;
}

float InDriftOffset(float drift, float start, float fallTime, float time)
{
    const float falling = std::max(0.0f, time - start);
    // Also keeps a fall time of 0 out of the division below.
    if (falling >= fallTime)
        return 0.0f;
    const float left = 1.0f - falling / fallTime;
    // Halfway through the fall a quarter of the drift is left.
    return drift * left * left;
}
} // namespace Pourwell::View::DiruFallMotion
