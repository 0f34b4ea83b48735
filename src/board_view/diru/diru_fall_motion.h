#pragma once

/// How the grains of a picture rain into place. Distances are picture heights, and row 0 is the bottom.
namespace Pourwell::View::DiruFallMotion
{
inline constexpr float InGravity = 11.0f;
/// Grains start this far above the top.
inline constexpr float Margin = 0.08f;
// The seconds by which the top row, the outer columns and an unlucky grain land later.
inline constexpr float InSpread = 0.28f;
inline constexpr float InPour = 0.16f;
inline constexpr float InJitter = 0.07f;
/// The share of its distance from the centre line by which a grain may start nearer to it.
inline constexpr float DriftToward = 0.35f;

float FallTime(float distance, float gravity);
/// The length of the longest fall.
float InOffset();
float InDuration();

float InLanding(int x, int y, int width, int height, float jitter);
float InDistance(int y, int height);
/// The row in which a grain bound for row y is at that time.
float InRowF(int y, int height, float distance, float start, float fallTime, float time);
/// In texels.
float InDrift(int x, int width, float scatter);
float InDriftOffset(float drift, float start, float fallTime, float time);
} // namespace Pourwell::View::DiruFallMotion
