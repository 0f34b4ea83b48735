/*
 * Turns the timing constants into a list of steps for the panel's rig. The steps overlap in time,
 * so a step's start comes from its own time and not from its place in the list. With no lanes, the
 * plan is just the header, the track and the footer.
 */
#include "events/otter_race/ui/otter_race_open_choreography.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
std::vector<OtterRaceOpenStep> OtterRaceOpenChoreography::Plan(int laneCount)
{
    std::vector<OtterRaceOpenStep> steps{
        {.Part = OtterRaceOpenPart::Header, .At = HeaderAt, .Duration = HeaderDuration, .Offset = {0, HeaderOffsetY}},
        {.Part = OtterRaceOpenPart::Track, .At = TrackAt, .Duration = TrackDuration, .Offset = {0, TrackOffsetY}}};
    for (int lane = 0; lane < laneCount; ++lane)
    {
        // Lane 2 starts at 0.18 + 2 * 0.05 = 0.28 and ends at 0.60, while the footer, listed last,
        // already starts at 0.22.
        steps.push_back({.Part = OtterRaceOpenPart::Racer,
                         .Index = lane,
                         .At = RacerAt + static_cast<float>(lane) * RacerStep,
                         .Duration = RacerDuration,
                         .FromScale = RacerFromScale});
    }
    steps.push_back(
        {.Part = OtterRaceOpenPart::Footer, .At = FooterAt, .Duration = FooterDuration, .Offset = {0, FooterOffsetY}});
    return steps;
}

float OtterRaceOpenChoreography::TotalDuration(const std::vector<OtterRaceOpenStep>& steps)
{
    return PanelOpenDuration<OtterRaceOpenPart>(steps);
}
} // namespace Pourwell::OtterRace
