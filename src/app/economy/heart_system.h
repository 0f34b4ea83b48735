#pragma once

#include <string>

namespace Pourwell
{
/// The lives that a stage costs. Nothing ticks: the count is worked out from the server clock whenever it is needed.
class HeartSystem
{
public:
    /// As of the last refresh.
    static bool IsUnlimited();
    static void RefreshHeart();
    /// Pays for a stage start; false when the stage may not start.
    static bool UseHeart();
    /// One more, up to the cap.
    static void AddHeart();
    /// Gives back the heart that a stage start spent. A start at or above the cap took it from a count that no refill
    /// brings back, so the heart returns above the cap too; only a refill that has filled up the bar meanwhile keeps it
    /// at the cap.
    static void RefundHeart();
    /// What stands beside the heart counter: "26:40", "3HR" or "Max".
    static std::string GetTimeNextHeartString();
    static void AddHeartUnlimitedTime(int minutes);
};
} // namespace Pourwell
