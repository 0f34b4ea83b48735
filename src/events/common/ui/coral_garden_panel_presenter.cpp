/*
 * Turns a live event's remaining seconds, levels and marker positions into label text, scroll
 * values and a gauge height. Each result depends only on the arguments, so calls need no order.
 * GaugeY falls back on ScrollProgress when it has no markers to follow.
 */
#include "events/common/ui/coral_garden_panel_presenter.h"

#include "base/format.h"

#include <algorithm>

namespace Pourwell::CoralGardenPanelPresenter
{
namespace
{
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 3600;
constexpr std::int64_t SecondsPerDay = 86400;
} // namespace

std::string RemainingLabel(std::int64_t remainingSeconds)
{
    if (remainingSeconds < 1)
        return "0m";
    // The floor of one keeps the last minute from reading as zero: 45 seconds divide to 0 and show
    // "1m".
    if (remainingSeconds < SecondsPerHour)
        return Format("{0}m", std::max<std::int64_t>(1, remainingSeconds / SecondsPerMinute));
    if (remainingSeconds < SecondsPerDay)
    {
        // The remainder of the hour gives the minutes: 7500 seconds leave 300, so the text is "2h
        // 5m".
        return Format("{0}h {1}m", remainingSeconds / SecondsPerHour,
                      remainingSeconds % SecondsPerHour / SecondsPerMinute);
    }
    return Format("{0}d {1}h", remainingSeconds / SecondsPerDay, remainingSeconds % SecondsPerDay / SecondsPerHour);
}

std::string StreakLabel(int level, int nextCheckpointLevel)
{
    return Format("{0} / {1}", level, nextCheckpointLevel);
}

bool CanOpenFirstInfoGuide(bool isUnlocked, bool infoGuideCompleted, bool openedFromLobby, bool openComplete,
                           bool isTopVisible)
{
    return isUnlocked && !infoGuideCompleted && openedFromLobby && openComplete && isTopVisible;
}

float ScrollProgress(float level, int maxLevel)
{
    if (maxLevel < 1)
        return 0.0f;
    return std::clamp(level / static_cast<float>(maxLevel), 0.0f, 1.0f);
}

float ScrollProgress(int level, int maxLevel)
{
    return ScrollProgress(static_cast<float>(level), maxLevel);
}

float ScrollOffsetForFocus(float pointContentY, float focusFromBottom, float span)
{
    // A negative span becomes 0, because std::clamp requires its upper bound not to lie below the
    // lower one.
    return std::clamp(pointContentY - focusFromBottom, 0.0f, std::max(span, 0.0f));
}

// Walks the markers upward, so rewardLevels must ascend. With levels {5, 10}, markers {100, 300}
// and level 7, the second segment gives t = 0.4 and a height of 180.
float GaugeY(float level, int maxLevel, float bottomY, float topY, std::span<const int> rewardLevels,
             std::span<const float> markerYs)
{
    const std::size_t count = std::min(rewardLevels.size(), markerYs.size());
    if (count == 0)
        return bottomY + (topY - bottomY) * ScrollProgress(level, maxLevel);

    float previousLevel = 0.0f;
    float previousY = bottomY;
    for (std::size_t index = 0; index < count; ++index)
    {
        const auto rewardLevel = static_cast<float>(rewardLevels[index]);
        const float markerY = markerYs[index];
        if (rewardLevel >= level)
        {
            // Avoids dividing by zero when the first reward is at level 0.
            const float t = previousLevel == rewardLevel
                                ? 0.0f
                                : std::clamp((level - previousLevel) / (rewardLevel - previousLevel), 0.0f, 1.0f);
            return previousY + (markerY - previousY) * t;
        }
        previousLevel = rewardLevel;
        previousY = markerY;
    }
    // Past the last reward the gauge stays on its marker; topY counts only without markers.
    return markerYs[count - 1];
}
} // namespace Pourwell::CoralGardenPanelPresenter
