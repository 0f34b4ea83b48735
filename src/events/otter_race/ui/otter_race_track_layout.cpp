/*
 * Maps lanes, win counts and screen heights to track coordinates, holding lanes and win shares
 * within the track.
 */
#include "events/otter_race/ui/otter_race_track_layout.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
float OtterRaceTrackLayout::LaneX(int lane)
{
    return LaneXs[std::clamp(lane, 0, LaneCount - 1)];
}

float OtterRaceTrackLayout::RacerY(int wins, int targetWins)
{
    if (targetWins < 1)
        return StartY;
    const float share = std::clamp(static_cast<float>(wins) / static_cast<float>(targetWins), 0.0f, 1.0f);
    // Three of five wins give -620 + 0.6 * 660 = -224.
    return StartY + share * (FinishY - StartY);
}

float OtterRaceTrackLayout::ExtraHeight(float areaHeight)
{
    return std::max(0.0f, areaHeight - ReferenceHeight);
}

float OtterRaceTrackLayout::StretchY(float referenceY, float extraHeight)
{
    if (extraHeight <= 0.0f)
        return referenceY;
    // With 330 extra the factor is 990 / 660 = 1.5: -290 becomes -125, and the finish moves from
    // 40 to 370.
    return (referenceY - StartY) * ((extraHeight + FinishY - StartY) / (FinishY - StartY)) + StartY;
}
} // namespace Pourwell::OtterRace
