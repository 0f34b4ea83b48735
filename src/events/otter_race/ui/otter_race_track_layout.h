#pragma once

#include <array>

namespace Pourwell::OtterRace
{
/// The panel's track: five lanes side by side, on which the otters swim up from the start line towards the finish.
/// In the panel's units, for a screen area of the reference height.
namespace OtterRaceTrackLayout
{
inline constexpr float StartY = -620.0f;
inline constexpr float FinishY = 40.0f;
inline constexpr float BubbleOffsetY = 150.0f;
inline constexpr float CardY = -820.0f;
inline constexpr float ReferenceHeight = 1920.0f;
inline constexpr float WinnerActionOffsetY = -205.0f;
inline constexpr float WinnerActionScale = 0.55f;
inline constexpr std::array LaneXs{-443.0f, -220.0f, 0.0f, 218.0f, 435.0f};
inline constexpr int LaneCount = static_cast<int>(LaneXs.size());

/// Lanes outside the five take the nearest one.
float LaneX(int lane);
/// The start line without a target.
float RacerY(int wins, int targetWins);
/// How far a screen area of that height stands above the reference.
float ExtraHeight(float areaHeight);
/// Keeps the start line where it is and raises the finish line by the extra height.
float StretchY(float referenceY, float extraHeight);
} // namespace OtterRaceTrackLayout
} // namespace Pourwell::OtterRace
