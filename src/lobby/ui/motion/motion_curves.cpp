/*
 * Turns a time, or the share of a cycle that has passed, into the offsets, scales and opacities of
 * the idle motions. The functions keep no state, so a pose depends on the arguments alone and a
 * caller may skip frames; only RandomPhase draws a random number. The sine curves stay between -1
 * and 1, since the weights of mixed sines add up to 1, and the caller multiplies them by its own
 * amplitude.
 */
#include "lobby/ui/motion/motion_curves.h"

#include "base/seeded_random.h"

namespace Pourwell::Lobby
{
namespace
{
constexpr float FullTurn = 2.0f * Pi;

float Angle(float time, float period)
{
    return FullTurn / std::max(period, ShortestPeriod) * time;
}

float Smooth(float x)
{
    return SmoothStep(0.0f, 1.0f, x);
}

float FadeOutShare(float u)
{
    using LobbyBubbleRiseCurve::FadeOut;
    // Stays 0 until u reaches 0.82, then climbs in a straight line to 1: at u = 0.91 it is 0.5.
    return std::max(0.0f, (u - (1.0f - FadeOut)) / FadeOut);
}
} // namespace

float RandomPhase()
{
    return Random::Range(0.0f, FullTurn);
}

float CycleShare(float time, float period, float phase01)
{
    // This phase is a share of a cycle, not radians: with a period of 4 and a phase of 0.5, time 3
    // gives 1.25, which wraps to 0.25.
    return Repeat(time / std::max(period, ShortestPeriod) + phase01, 1.0f);
}

float LobbyBubbleRiseCurve::OffsetY(float u, float riseDistance)
{
    return (u - 0.5f) * riseDistance;
}

float LobbyBubbleRiseCurve::Sway(float u, float cycles, float phase)
{
    return std::sin(FullTurn * cycles * u + phase);
}

float LobbyBubbleRiseCurve::Scale(float u, float from, float pop)
{
    return SmoothStep(from, 1.0f, u) * (1.0f + pop * FadeOutShare(u));
}

float LobbyBubbleRiseCurve::Alpha(float u)
{
    return u < FadeIn ? Smooth(u / FadeIn) : 1.0f - Smooth(FadeOutShare(u));
}

float LobbyFloatBobCurve::Vertical(float time, float period, float phase1, float phase2)
{
    const float angle = Angle(time, period);
    // The second sine is faster by 1 / 0.61, so the bob does not repeat after each period.
    return 0.65f * std::sin(angle + phase1) + 0.35f * std::sin(angle / 0.61f + phase2);
}

float LobbyFloatBobCurve::Sideways(float time, float period, float phase)
{
    return std::sin(Angle(time, period) / 1.37f + phase);
}

float LobbyFloatBobCurve::Tilt(float time, float period, float phase)
{
    return std::sin(Angle(time, period) / 0.83f + phase);
}

float LobbyFlagSwayCurve::Tilt(float time, float period, float phase)
{
    const float angle = Angle(time, period);
    return 0.7f * std::sin(angle + phase) + 0.3f * std::sin(angle / 0.57f + 1.7f * phase);
}

float LobbyFlagSwayCurve::Furl(float time, float period, float phase)
{
    return std::sin(Angle(time, period) / 0.7f + 1.6f * phase);
}

float LobbyJellyfishCurve::Pulse(float time, float period, float phase01)
{
    const float u = CycleShare(time, period, phase01);
    return u < ContractRatio ? Smooth(u / ContractRatio) : 1.0f - Smooth((u - ContractRatio) / (1.0f - ContractRatio));
}

float LobbyJellyfishCurve::Drift(float time, float period, float phase)
{
    const float angle = Angle(time, period);
    return 0.7f * std::sin(angle + phase) + 0.3f * std::sin(1.73f * angle + 0.5f * phase);
}

float LobbyFishDash::ExitDistance(const Rect& area, const Rect& self, Vec2 direction)
{
    constexpr float Negligible = 1e-4f;
    constexpr float Never = std::numeric_limits<float>::infinity();
    const auto along = [](float speed, float forwards, float backwards) {
        return std::abs(speed) <= Negligible ? Never : (speed > 0.0f ? forwards : backwards) / std::abs(speed);
    };
    const Vec2 unit = direction.Normalized();
    // Crossing one edge is enough, so the nearer axis decides. Going right, self is out when its
    // left edge meets the area's right one: from 20 in an area that ends at 100, that is 80.
    const float distance = std::min(along(unit.x, area.XMax() - self.x, self.XMax() - area.x),
                                    along(unit.y, area.YMax() - self.y, self.YMax() - area.y));
    return distance == Never ? 0.0f : distance;
}

float LobbyFishDash::EntryDistance(const Rect& area, const Rect& self, Vec2 direction)
{
    return ExitDistance(area, self, -direction);
}
} // namespace Pourwell::Lobby
