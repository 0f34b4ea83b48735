/*
 * Passes each event to the one outlet that SetOutlet stored, under the Telemetry network; a second
 * SetOutlet replaces the first.
 */
#include "analytics/analytics_events.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
namespace
{
Outlet track;
} // namespace

void SetOutlet(Outlet outlet)
{
    track = std::move(outlet);
}

void Track(const std::string& eventName, const AnalyticsProperties& properties)
{
    if (track)
        track(AnalyticsNetwork::Telemetry, eventName, properties);
}
} // namespace Pourwell::Analytics::AnalyticsEvents
