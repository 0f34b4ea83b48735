/*
 * Builds the marker of an interrupted run and turns it into one line of text.
 */
#include "app/player/run_markers.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell
{
InterruptedRunMarker::InterruptedRunMarker(int level, bool vadiruVidiz, bool coralGarden, bool otterRace)
    : Level(level), VadiruVidiz(vadiruVidiz), CoralGarden(coralGarden), OtterRace(otterRace)
{
    // Zero passes, as it means no stage. Level is a public member, so a later assignment skips
    // this check.
    if (level < 0)
        throw RangeError("level cannot be negative.");
}

std::string InterruptedRunMarker::ToString() const
{
    return Format("level={0} vadiruVidiz={1} coralGarden={2} otterRace={3}", Level, VadiruVidiz, CoralGarden,
                  OtterRace);
}
} // namespace Pourwell
