#pragma once

#include "analytics/analytics_sink.h"

namespace Pourwell::Analytics
{
/// The properties that every event of the primary service carries. Each snapshot reads its sources anew.
class AnalyticsCommonPropertyProvider
{
public:
    static constexpr std::string_view DefaultSegment = "default";

    /// What seldom changes: the service keeps it until it is set again.
    static AnalyticsProperties StaticSnapshot();
    static AnalyticsProperties DynamicSnapshot();
    static AnalyticsProperties FullSnapshot();

    /// The level being played, or else the next one to play.
    static int CurrentLevel();
    static std::string LadderSegmentValue();
};
} // namespace Pourwell::Analytics
