#pragma once

#include "base/vectors.h"

// The formulas of the lobby's idle motions. Times and periods are seconds, and phases are radians.
namespace Pourwell::Lobby
{
/// A shorter period counts as this one.
inline constexpr float ShortestPeriod = 0.01f;
/// Neighbours whose phases are this far apart never fall into step.
inline constexpr float PhaseStep = 2.39996f;

/// A phase of its own for each copy of a motion.
float RandomPhase();
/// How far through its period something is, from 0 to 1.
float CycleShare(float time, float period, float phase01);

/// u runs from 0 to 1 over a rise.
namespace LobbyBubbleRiseCurve
{
inline constexpr float FadeIn = 0.12f;
inline constexpr float FadeOut = 0.18f;

float OffsetY(float u, float riseDistance);
float Sway(float u, float cycles, float phase);
float Scale(float u, float from, float pop);
float Alpha(float u);
} // namespace LobbyBubbleRiseCurve

namespace LobbyFloatBobCurve
{
float Vertical(float time, float period, float phase1, float phase2);
float Sideways(float time, float period, float phase);
float Tilt(float time, float period, float phase);
} // namespace LobbyFloatBobCurve

namespace LobbyFlagSwayCurve
{
float Tilt(float time, float period, float phase);
float Furl(float time, float period, float phase);
} // namespace LobbyFlagSwayCurve

namespace LobbyJellyfishCurve
{
inline constexpr float ContractRatio = 0.3f;

/// A quick contraction to 1, and a slow release.
float Pulse(float time, float period, float phase01);
float Drift(float time, float period, float phase);
} // namespace LobbyJellyfishCurve

namespace LobbyFishDash
{
/// How far self must travel until it lies wholly outside the area; 0 without a direction.
float ExitDistance(const Rect& area, const Rect& self, Vec2 direction);
float EntryDistance(const Rect& area, const Rect& self, Vec2 direction);
} // namespace LobbyFishDash
} // namespace Pourwell::Lobby
