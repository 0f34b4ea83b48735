/*
 * Builds the list of timed steps by which the panel's parts come in. All times count from the
 * start of the opening, so the steps overlap and the order in the list doesn't delay them.
 */
#include "events/coral_garden/ui/coral_garden_open_choreography.h"

#include <algorithm>

namespace Pourwell::CoralGarden
{
std::vector<CoralGardenOpenStep> CoralGardenOpenChoreography::Plan()
{
    using enum CoralGardenOpenPart;
    return {{.Part = Background, .At = BackgroundAt, .Duration = BackgroundDuration, .FromScale = BackgroundFromScale},
            {.Part = Header, .At = HeaderAt, .Duration = HeaderDuration, .Offset = {0, HeaderOffsetY}},
            {.Part = Foreground, .At = ForegroundAt, .Duration = ForegroundDuration, .Offset = {0, ForegroundOffsetY}},
            {.Part = Gauge, .At = GaugeAt, .Duration = GaugeDuration, .Offset = {0, GaugeOffsetY}},
            {.Part = Submarine, .At = SubmarineAt, .Duration = SubmarineDuration, .FromScale = SubmarineFromScale}};
}

// With the planned steps this is 0.56, the submarine's 0.24 + 0.32, as the background ends at
// 0.45.
float CoralGardenOpenChoreography::TotalDuration(std::span<const CoralGardenOpenStep> steps)
{
    return PanelOpenDuration<CoralGardenOpenPart>(steps);
}
} // namespace Pourwell::CoralGarden
