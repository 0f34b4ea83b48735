/*
 * Computes the entry of a board's pieces from time and place alone, without keeping state.
 * WaveReach gives the reach that WaveDelay needs to spread the starts.
 */
#include "board_view/effects/stage_entry_transition.h"

#include "engine/tween/ease.h"

namespace Pourwell::View::StageEntryTransition
{
namespace
{
constexpr float ThudStrength = 0.3f;
constexpr float ThudHalvings = 8.0f;
constexpr float ThudHalfWaves = 3.0f;
constexpr float MinReach = 0.001f;
} // namespace

float ClampStep(float delta, int frame)
{
    return std::min(delta, frame < FirstStepFrames ? FirstStep : MaxStep);
}

float EaseOut(float t)
{
    return Evaluate(Ease::OutCubic, Clamp01(t));
}

float Thud(float v)
{
    const float time = Clamp01(v);
    // The sine is zero at both ends, so the scale starts and finishes at 1.
    return 1.0f + ThudStrength * std::exp2(-ThudHalvings * time) * std::sin(ThudHalfWaves * Pi * time);
}

float ActorScale(float u)
{
    if (u < ActorLandAt)
        return Lerp(ActorStartScale, 1.0f, EaseOut(u / ActorLandAt));
    return Thud(InverseLerp(ActorLandAt, 1.0f, u));
}

float ActorHeight(float u)
{
    // Falls faster and faster: at u = 0.2 the height is still 0.6 * 0.75 = 0.45.
    const float fallen = Clamp01(u / ActorLandAt);
    return ActorDropHeight * (1.0f - fallen * fallen);
}

float WaveDelay(Vec2 at, Vec2 origin, float reach, float spread)
{
    // The minimum avoids a division by zero.
    return Clamp01(Distance(at, origin) / std::max(reach, MinReach)) * spread;
}

float WaveReach(Vec2 origin, const Rect& board)
{
    return Max(origin - board.Min(), board.Max() - origin).Length();
}
} // namespace Pourwell::View::StageEntryTransition
