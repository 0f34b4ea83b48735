#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Pourwell
{
/// Turns a live event's state into the texts and numbers that its screens show. RemainingLabel is the one text of
/// the time left on every live-event screen. Pure: it holds nothing and reads no clock.
namespace CoralGardenPanelPresenter
{
/// "0m" for none left, "{0}m" under an hour (at least 1m), "{0}h {1}m" under a day, else "{0}d {1}h". Every division
/// rounds down.
std::string RemainingLabel(std::int64_t remainingSeconds);
/// "{0} / {1}".
std::string StreakLabel(int level, int nextCheckpointLevel);
bool CanOpenFirstInfoGuide(bool isUnlocked, bool infoGuideCompleted, bool openedFromLobby, bool openComplete,
                           bool isTopVisible);
/// level / maxLevel in 0 to 1; 0 when maxLevel is below 1.
float ScrollProgress(float level, int maxLevel);
float ScrollProgress(int level, int maxLevel);
/// The scroll offset that holds a point of the content focusFromBottom above the viewport's bottom.
float ScrollOffsetForFocus(float pointContentY, float focusFromBottom, float span);
/// The gauge's height for a level, piecewise linear through the chest markers; linear from bottomY to topY without.
float GaugeY(float level, int maxLevel, float bottomY, float topY, std::span<const int> rewardLevels,
             std::span<const float> markerYs);
} // namespace CoralGardenPanelPresenter
} // namespace Pourwell
