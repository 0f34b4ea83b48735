#pragma once

#include "base/enum.h"
#include "events/common/ui/panel_open_step.h"

#include <span>
#include <vector>

namespace Pourwell::CoralGarden
{
/// The parts of the tower's panel that come in one by one as it opens.
POURWELL_ENUM(CoralGardenOpenPart, Background, Header, Foreground, Gauge, Submarine);

/// One part's way in: from an offset below or above its rest, or from a scale, starting at a time of the opening.
using CoralGardenOpenStep = PanelOpenStep<CoralGardenOpenPart>;

/// How the tower's panel assembles itself: the header drops in, the foreground and the gauge rise, the background
/// settles from a slight zoom and the submarine pops in last.
namespace CoralGardenOpenChoreography
{
inline constexpr float BackgroundAt = 0.0f;
inline constexpr float BackgroundDuration = 0.45f;
inline constexpr float BackgroundFromScale = 1.08f;
inline constexpr float HeaderAt = 0.0f;
inline constexpr float HeaderDuration = 0.35f;
inline constexpr float HeaderOffsetY = 320.0f;
inline constexpr float ForegroundAt = 0.06f;
inline constexpr float ForegroundDuration = 0.38f;
inline constexpr float ForegroundOffsetY = -260.0f;
inline constexpr float GaugeAt = 0.12f;
inline constexpr float GaugeDuration = 0.35f;
inline constexpr float GaugeOffsetY = -220.0f;
inline constexpr float SubmarineAt = 0.24f;
inline constexpr float SubmarineDuration = 0.32f;
inline constexpr float SubmarineFromScale = 0.6f;
inline constexpr float CloseDuration = 0.2f;

/// The five steps, background first.
std::vector<CoralGardenOpenStep> Plan();
/// The latest end among the steps; 0 for none.
float TotalDuration(std::span<const CoralGardenOpenStep> steps);
} // namespace CoralGardenOpenChoreography
} // namespace Pourwell::CoralGarden
