#pragma once

#include <string>
#include <string_view>

namespace Pourwell
{
/// What analytics remembers of the retries of one stage. Level 0 is no stage.
struct AnalyticsRetryState
{
    int Level = 0;
    int Count = 0;
    /// An attempt began and has not ended.
    bool AttemptOpen = false;
    /// The last attempt ended without a clear.
    bool RetryPending = false;

    bool operator==(const AnalyticsRetryState&) const = default;
};

/// The live events that a stage was being played for when the app left the screen.
struct InterruptedRunMarker
{
    InterruptedRunMarker() = default;
    /// Throws RangeError for a negative level.
    InterruptedRunMarker(int level, bool vadiruVidiz, bool coralGarden, bool otterRace);

    static InterruptedRunMarker None() { return {}; }

    /// The flags' names, under which the log reports them and the features register their recorders.
    static constexpr std::string_view VadiruVidizFlag = "VadiruVidiz";
    static constexpr std::string_view CoralGardenFlag = "CoralGarden";
    static constexpr std::string_view OtterRaceFlag = "OtterRace";

    int Level = 0;
    bool VadiruVidiz = false;
    bool CoralGarden = false;
    bool OtterRace = false;

    bool IsEmpty() const { return !VadiruVidiz && !CoralGarden && !OtterRace; }
    std::string ToString() const;
    bool operator==(const InterruptedRunMarker&) const = default;
};
} // namespace Pourwell
