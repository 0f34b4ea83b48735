#pragma once

#include "base/enum.h"

#include <cstdint>

namespace Pourwell::Store
{
// What the Halloween and the Christmas pack have in common: sold once, and shown unasked at most twice.

struct SeasonalPackStatus
{
    bool IsVisible = false;
    /// 0 while hidden.
    std::int64_t RemainingSeconds = 0;

    static SeasonalPackStatus Until(std::int64_t now, std::int64_t endUnix, bool isEligible);
};

POURWELL_ENUM(SeasonalPackAutoOpen, None, First, LastDay);

/// The two marks of one pack on this device.
struct SeasonalPackMarks
{
    std::string_view firstShownKey;
    std::string_view lastDayShownKey;

    SeasonalPackAutoOpen Resolve(const SeasonalPackStatus& status, std::int64_t now,
                                 std::int64_t lastDayStartUnix) const;
    void Mark(SeasonalPackAutoOpen kind) const;
    void Reset() const;
};

/// Throws InvalidOperationError, naming the asset and its field, for a text that is no date.
std::int64_t ParseSettingsDate(std::string_view asset, std::string_view field, const std::string& text);
} // namespace Pourwell::Store
